/*
 * Builds one line of text from each analytics call and hands it to Record, the single place that
 * reaches the engine's log. No state is kept between calls, so they work in any order and none
 * depends on Initialize having run. Status, action and kind appear under the names that SdkTypes
 * gives them.
 */
#include "sdk/LocalProgressionAnalytics.h"

#include <sstream>

#include "engine/core/Engine.h"

namespace {

// While there is no current engine the line is dropped, not kept for later.
void Record(const std::string& line) {
    if (engine::Engine* current = engine::Engine::Current()) {
        current->log().Info("Progression analytics: " + line);
    }
}

}  // namespace

void LocalProgressionAnalytics::Initialize(const std::string& gameKey, const std::string&) {
    // The secret key stays out of the log.
    Record("initialized with game key " + gameKey);
}

void LocalProgressionAnalytics::SetCustomDimension01(const std::string& dimension) {
    Record("custom dimension 01 " + dimension);
}

void LocalProgressionAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& progression01) {
    Record(std::string("progression ") + ProgressionStatusName(status) + " " + progression01);
}

void LocalProgressionAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                                 const std::string& progression02,
                                                 const std::string& progression03) {
    Record(std::string("progression ") + ProgressionStatusName(status) + " " + progression01 + " / " +
           progression02 + " / " + progression03);
}

void LocalProgressionAnalytics::DesignEvent(const std::string& eventId) {
    Record("design " + eventId);
}

void LocalProgressionAnalytics::DesignEvent(const std::string& eventId, double value) {
    // A stream writes a double with six significant digits by default, so 2.5 is logged as 2.5 but
    // 1234567.0 as 1.23457e+06.
    std::ostringstream text;
    text << "design " << eventId << " = " << value;
    Record(text.str());
}

void LocalProgressionAnalytics::AdEvent(AdAction action, AdKind kind, const std::string& network,
                                        const std::string& placement) {
    Record(std::string("ad ") + AdActionName(action) + " " + AdKindName(kind) + " network " + network +
           " placement " + placement);
}
