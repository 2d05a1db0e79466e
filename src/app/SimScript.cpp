/*
 * Turns the text of a script into a list of steps, or stops with a ScriptError at the first line
 * it cannot accept. Parse reads the whole stream, cuts comments and blanks off each line and hands
 * its words to ReadStep, which chooses the step's kind by the first word; ReadTap does the same
 * for taps by the second word. LineReader carries the words together with their location, so a
 * failed check anywhere below Parse names the script and line. The line number and the sum of the
 * waits live in Parse alone, and nothing is kept between calls.
 */
#include "app/SimScript.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

namespace torte {
namespace {

// There is no quoting, so an argument cannot contain a blank: `tap button Big Start` gives four
// words and fails the count of three.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The blanks that separate words, the same that `in >> word` skips: a line of vertical tabs is empty too.
constexpr const char* BLANKS = " \t\r\n\v\f";

// Also drops the '\r' that std::getline leaves at the end of a CRLF line. The early return is
// needed because substr throws when it is given npos as its start.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// The words of one line and the place to blame for them. Integer and Seconds index the words
// unchecked, so call ExpectCount first.
class LineReader {
  public:
    LineReader(std::string location, std::vector<std::string> words)
        : location_(std::move(location)), words_(std::move(words)) {}

    [[noreturn]] void Fail(const std::string& message) const {
        throw ScriptError(location_ + ": " + message);
    }

    // The count includes the command word itself: `tap layer P K` is 4.
    void ExpectCount(std::size_t count, const char* usage) const {
        if (words_.size() != count) {
            Fail(std::string("expected `") + usage + "`");
        }
    }

    // from_chars stops at the first character it cannot use, so the test of `end` is what turns
    // down "3x". A value too large for int comes back as an error and gets the same message, while
    // "-1" parses and is caught by `min`.
    int Integer(std::size_t index, int min, const char* what) const {
        const std::string& word = words_[index];
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size()) {
            Fail(std::string(what) + " must be a whole number, not '" + word + "'");
        }
        if (value < min) {
            Fail(std::string(what) + " must be " + std::to_string(min) + " or more, not " + word);
        }
        return value;
    }

    double Seconds(std::size_t index) const {
        const std::string& word = words_[index];
        const std::optional<double> value = SimScript::ReadSeconds(word);
        if (!value) {
            Fail("seconds must be a number, not '" + word + "'");
        }
        if (!SimScript::IsWaitTime(*value)) {
            // The cast keeps the message short: to_string of the double would print 86400.000000.
            Fail("seconds must be from 0 to " +
                 std::to_string(static_cast<int>(SimScript::MAX_WAIT_SECONDS)) + ", not " + word);
        }
        return *value;
    }

    const std::vector<std::string>& words() const { return words_; }

  private:
    std::string location_;
    std::vector<std::string> words_;
};

ScriptStep ReadTap(const LineReader& line) {
    const auto& words = line.words();
    // Has to come before words[1] is read, as a bare `tap` has one word only.
    if (words.size() < 2) {
        line.Fail("expected `tap layer P K`, `tap plate P`, `tap empty` or `tap button NAME`");
    }
    ScriptStep step;
    const std::string& target = words[1];
    if (target == "layer") {
        line.ExpectCount(4, "tap layer P K");
        step.kind = ScriptStep::Kind::TapLayer;
        // Only the lower bounds can be checked here. Whether the plate and the layer exist depends
        // on the level being played, so SimSession finds that out when the step runs.
        step.plate = line.Integer(2, 0, "the plate P");
        step.order = line.Integer(3, 1, "the stack order K");
    } else if (target == "plate") {
        line.ExpectCount(3, "tap plate P");
        step.kind = ScriptStep::Kind::TapPlate;
        step.plate = line.Integer(2, 0, "the plate P");
    } else if (target == "empty") {
        line.ExpectCount(2, "tap empty");
        step.kind = ScriptStep::Kind::TapEmpty;
    } else if (target == "button") {
        line.ExpectCount(3, "tap button NAME");
        step.kind = ScriptStep::Kind::TapButton;
        step.button = words[2];
    } else {
        line.Fail("unknown tap target '" + target + "': use layer, plate, empty or button");
    }
    return step;
}

// Needs at least one word for front(). Parse sees to that by skipping lines that are empty once
// trimmed.
ScriptStep ReadStep(const LineReader& line) {
    const std::string& command = line.words().front();
    if (command == "tap") {
        return ReadTap(line);
    }
    ScriptStep step;
    if (command == "wait") {
        line.ExpectCount(2, "wait S");
        step.kind = ScriptStep::Kind::Wait;
        step.seconds = line.Seconds(1);
    } else if (command == "key") {
        line.ExpectCount(2, "key NAME");
        const std::optional<engine::Key> key = engine::KeyNamed(line.words()[1]);
        if (!key) {
            line.Fail("unknown key '" + line.words()[1] +
                      "': use Left, Right, Up, Down, Enter, Space, Escape or Tab");
        }
        step.kind = ScriptStep::Kind::Key;
        step.key = *key;
    } else if (command == "snapshot") {
        line.ExpectCount(1, "snapshot");
        step.kind = ScriptStep::Kind::Snapshot;
    } else if (command == "screenshot") {
        line.ExpectCount(2, "screenshot FILE");
        step.kind = ScriptStep::Kind::Screenshot;
        step.file = line.words()[1];
    } else if (command == "restart") {
        line.ExpectCount(1, "restart");
        step.kind = ScriptStep::Kind::Restart;
    } else {
        line.Fail("unknown command '" + command + "': use tap, key, wait, snapshot, screenshot or restart");
    }
    return step;
}

}  // namespace

// from_chars also reads "inf" and "nan", which is why isfinite is asked as well. "1.5" and "2e3"
// pass, "5s" fails on the leftover character, and "-1" passes here because the range is left to
// IsWaitTime.
std::optional<double> SimScript::ReadSeconds(std::string_view word) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::vector<ScriptStep> SimScript::Parse(std::istream& in, const std::string& name) {
    std::string script;
    std::array<char, 4096> chunk{};
    // The last, partly filled read sets the fail state but still delivers bytes, so gcount keeps
    // them: 5000 bytes arrive as 4096 and then 904. Checking the size inside the loop ends an
    // endless input at most one chunk past the limit.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        script.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (script.size() > MAX_SCRIPT_BYTES) {
            throw ScriptError(name + ": longer than " + std::to_string(MAX_SCRIPT_BYTES) + " bytes");
        }
    }
    // Reaching the end sets eof and fail as well, so only bad() tells a read error from a normal
    // end.
    if (in.bad()) {
        throw ScriptError(name + ": cannot be read");
    }
    std::vector<ScriptStep> steps;
    std::istringstream lines(script);
    int number = 0;
    double waited = 0.0;
    for (std::string raw; std::getline(lines, raw);) {
        // Counts blank and comment lines too, so that the location matches the line an editor
        // shows.
        ++number;
        // Without a '#', find gives npos and substr keeps the whole line. A '#' starts a comment
        // even inside a word.
        const std::string text = Trimmed(raw.substr(0, raw.find('#')));
        if (text.empty()) {
            continue;
        }
        const std::string location = name + ":" + std::to_string(number);
        ScriptStep step = ReadStep(LineReader(location, Words(text)));
        // Steps other than `wait` add their default of 0. Two waits of 50000 pass the check for a
        // single wait, but the second brings the sum to 100000 and fails on its own line.
        waited += step.seconds;
        if (waited > MAX_WAIT_SECONDS) {
            throw ScriptError(location + ": the waits add up to more than " +
                              std::to_string(static_cast<int>(MAX_WAIT_SECONDS)) + " seconds");
        }
        step.location = location;
        step.text = text;
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace torte
