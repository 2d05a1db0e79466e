#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/KeyTypes.h"

namespace torte {

// One command of a `torte sim` script.
struct ScriptStep {
    enum class Kind { TapLayer, TapPlate, TapEmpty, TapButton, Key, Wait, Snapshot, Screenshot, Restart };

    Kind kind = Kind::Snapshot;
    // The plate of TapLayer and TapPlate, by stackPositionID.
    int plate = 0;
    // The stack order of TapLayer: 1 is the bottom layer.
    int order = 0;
    // The object name of TapButton.
    std::string button;
    // The key of Key.
    engine::Key key = engine::Key::Enter;
    // The simulated seconds of Wait.
    double seconds = 0.0;
    // The PNG file of Screenshot, as written (relative to the working folder).
    std::string file;
    // Where it was written, "SCRIPT:LINE", for messages about it.
    std::string location;
    // The command as written, without comment and surrounding blanks.
    std::string text;
};

// A script line that is not a command; what() is "SCRIPT:LINE: message".
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads a script: one command a line, `#` starts a comment, blank lines are skipped.
//   tap layer P K | tap plate P | tap empty | tap button NAME | key NAME | wait S | snapshot | screenshot FILE | restart
class SimScript final {
  public:
    // No wait may be longer than this (a day of simulated time), nor all of a script's waits together.
    static constexpr double MAX_WAIT_SECONDS = 86400.0;
    // Scripts are read whole before the first line is looked at; none needs to be this long.
    static constexpr std::size_t MAX_SCRIPT_BYTES = std::size_t{1} << 20;

    SimScript() = delete;

    // A number of seconds as written in a script or on the command line: finite, in the plain decimal or
    // exponent form; none for anything else.
    static std::optional<double> ReadSeconds(std::string_view word);
    // From 0 to MAX_WAIT_SECONDS.
    static bool IsWaitTime(double seconds) { return seconds >= 0.0 && seconds <= MAX_WAIT_SECONDS; }

    // `name` names the script in messages. Throws ScriptError at the first bad line, and for a script over
    // MAX_SCRIPT_BYTES or whose waits add up to more than MAX_WAIT_SECONDS.
    static std::vector<ScriptStep> Parse(std::istream& in, const std::string& name);
};

}  // namespace torte
