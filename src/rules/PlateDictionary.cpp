/*
 * Numbers distinct keys in order of arrival, storing them end to end in one string that ends_ cuts
 * up.
 */
#include "rules/PlateDictionary.h"

namespace rules {

std::string_view PlateDictionary::KeyOf(std::uint32_t number) const {
    // With keys of 2 and 3 bytes ends_ holds 2 and 5, so number 1 starts at 2.
    const std::size_t begin = number == 0 ? 0 : ends_[number - 1];
    return std::string_view(keys_).substr(begin, ends_[number] - begin);
}

std::uint32_t PlateDictionary::Intern(std::string_view key) {
    const auto next = static_cast<std::uint32_t>(ends_.size());
    const auto found =
        slots_.FindOrAdd(HashKey(key), next, [&](std::uint32_t entry) { return KeyOf(entry) == key; });
    if (found.second) {
        keys_.append(key);
        ends_.push_back(keys_.size());
    }
    return found.first;
}

}  // namespace rules
