/*
 * Gets readable type names from the C++ ABI's demangler and shortens them by tracking bracket
 * depth.
 */
#include "framework/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Kestrel {

std::string TypeName::Full(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free; if it fails, the raw name
    // is returned instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled != nullptr ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeName::Short(std::type_index type) {
    const std::string full = Full(type);
    // Only a "::" outside template arguments and "(anonymous namespace)" separates a qualifier.
    int depth = 0;
    std::size_t nameStart = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            // For "A::Box<B::C>" this is set once, to 3; the inner "::" is at depth 1, so the
            // result is "Box<B::C>".
            nameStart = i + 2;
            ++i;
        }
    }
    return full.substr(nameStart);
}

}  // namespace Kestrel
