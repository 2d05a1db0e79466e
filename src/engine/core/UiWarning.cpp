/*
 * Builds the one-line warning a UI component logs when it refuses a setting, and formats numbers
 * for it.
 */
#include "engine/core/UiWarning.h"

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void WarnRefused(const Component& component, std::string_view kind, std::string_view setting,
                 std::string_view value, std::string_view reason) {
    std::string line;
    line.append(kind).append(" ").append(component.gameObject().name()).append(": ");
    line.append(setting).append(" ").append(value).append(" refused; ").append(reason);
    component.engine().log().Warning(line);
}

std::string UiNumber(float value) {
    // Default stream formatting keeps six significant digits and drops trailing zeros.
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace engine
