/*
 * Runs a lookup for the player's data folder with an unusable XDG_DATA_HOME hidden from it, and
 * falls back to a path under HOME when the lookup finds nothing. The environment belongs to the
 * whole process, so no other thread may use it while Find changes it.
 */
#include "engine/store/DesktopDataFolder.h"

#include <stdlib.h>

#include <stdexcept>

namespace engine {

namespace {

constexpr char XDG_DATA_HOME[] = "XDG_DATA_HOME";

bool IsAbsolutePath(const char* value) {
    return value != nullptr && std::filesystem::path(value).is_absolute();
}

// Takes a variable out of the environment for as long as it lives.
class UnsetVariable {
  public:
    // The variable must be set, as a string cannot be made from null. Its value is copied before
    // unsetenv, which may invalidate the pointer from getenv.
    explicit UnsetVariable(const char* name) : name_(name), value_(::getenv(name)) { ::unsetenv(name); }
    UnsetVariable(const UnsetVariable&) = delete;
    UnsetVariable& operator=(const UnsetVariable&) = delete;
    ~UnsetVariable() { ::setenv(name_, value_.c_str(), 1); }

  private:
    const char* name_;
    std::string value_;
};

}  // namespace

PlayerDataFolder DesktopDataFolder::Find(const Lookup& lookup) {
    std::string failure;
    std::optional<std::filesystem::path> found;
    {
        const char* dataHome = ::getenv(XDG_DATA_HOME);
        // Leaving this block restores the variable, even when the lookup throws.
        std::optional<UnsetVariable> ignoredDataHome;
        if (dataHome != nullptr && !IsAbsolutePath(dataHome)) {
            ignoredDataHome.emplace(XDG_DATA_HOME);
        }
        found = lookup(failure);
    }
    if (found) {
        return PlayerDataFolder::At(*found);
    }
    const char* home = ::getenv("HOME");
    if (!IsAbsolutePath(home)) {
        throw std::runtime_error("Cannot find a folder for the player's data (" + failure +
                                 ") and HOME is not an absolute path; give one with --profile DIR");
    }
    return PlayerDataFolder::At(std::filesystem::path(home) / ".local" / "share" / APP_NAME);
}

}  // namespace engine
