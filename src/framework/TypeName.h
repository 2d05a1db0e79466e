#pragma once

#include <string>
#include <typeindex>

namespace Kestrel {

// Readable names of C++ types for log lines and diagnostics.
class TypeName final {
  public:
    TypeName() = delete;

    // The demangled name with its namespaces, e.g. "Kestrel::Pattern::StateMachine".
    static std::string Full(std::type_index type);
    // The class name alone, e.g. "StateMachine"; template arguments keep their own qualifiers.
    static std::string Short(std::type_index type);
};

}  // namespace Kestrel
