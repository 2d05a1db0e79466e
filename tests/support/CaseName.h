#pragma once

#include <cctype>
#include <string>

namespace engine::testing {

// Names a parameterised test case after its `name` field, spelled as GoogleTest requires.
struct ByCaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.name;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    }
};

}  // namespace engine::testing
