/*
 * Gives a test its own directory on disk for as long as one object lives: the constructor creates
 * it and the destructor deletes it. The helpers in between resolve plain names against the stored
 * path. Copying is deleted because two owners would both delete the same directory.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::testing {

// A fresh, empty folder for one test in the system's temporary folder, removed with all it holds afterwards.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "torte-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the pattern must be writable and
        // path_ can take it only afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder from " + pattern);
        }
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error_code a failed removal does not throw, which in a destructor would end the
        // program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    void Write(std::string_view name, std::string_view bytes) const {
        // The unnamed stream closes at the end of this statement, so the bytes are written out
        // before a later Read.
        std::ofstream(path_ / name, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
    }

    std::string Read(std::string_view name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    bool Has(std::string_view name) const { return std::filesystem::exists(path_ / name); }

    // The names of everything in the folder that start with the prefix.
    std::set<std::string> Names(std::string_view prefix = "") const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) {
                names.insert(std::move(name));
            }
        }
        return names;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
