/*
 * Builds the version text as whole lines, each ending in a newline, so that it can be printed as
 * it is. Verbose extends Short, so both begin with the same line.
 */
#include "app/VersionText.h"

namespace torte {

std::string VersionText::Short() {
    return std::string("torte ") + TORTE_VERSION + "\n";
}

std::string VersionText::Verbose(const DataLocator::Result& data) {
    std::string text = Short();
    if (data.location) {
        text += "data: " + data.location->folder.string() + " (" + data.location->SourceName() + ")\n";
    } else {
        text += "data: not found\n";
    }
    for (const std::string& note : data.notes) {
        text += "  passed over: " + note + "\n";
    }
    if (!data.environmentPassedOver.empty()) {
        text += "  " + data.environmentPassedOver + "\n";
    }
    return text;
}

}  // namespace torte
