/*
 * Checks the exact text and the level of what Log writes, both with an engine running and with
 * none. The fixture tests read the lines back through `logged`, and one of them runs a table of
 * calls against the markup each should give. Plain prints come out wrapped in a colour tag, while
 * warnings and errors carry only the optional bold type tag. The last test uses no fixture,
 * because it needs a process without a current engine.
 */
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "framework/Log.h"
#include "support/EngineTest.h"

namespace torte::logcheck {

// The virtual member makes this type polymorphic; without one, typeid through a Reporter reference
// would give Reporter and not the derived class.
class Reporter {
  public:
    virtual ~Reporter() = default;
};

class LoudReporter final : public Reporter {};

}  // namespace torte::logcheck

namespace Kestrel {
namespace {

struct LineCase {
    std::function<void()> write;
    engine::LogLevel level;
    std::string line;
};

class LogTest : public engine::testing::EngineTest {
  protected:
    torte::logcheck::LoudReporter loud;
    // Tagged by its dynamic type, not by the type of the reference.
    const torte::logcheck::Reporter& reporter = loud;
    // 0.5 and 0.25 land between two bytes: 127.5 rounds to 128, 63.75 to 64.
    const glm::vec4 orange{1.0f, 0.5f, 0.0f, 0.25f};
};

TEST_F(LogTest, EveryVariantWritesItsLineAtItsLevel) {
    const std::string tag = "<b>[torte::logcheck::LoudReporter]</b> ";
    // The last row puts braces in the message to show that they reach the log untouched and are
    // not taken for format placeholders.
    const LineCase cases[] = {
        {[] { Log::Print("hello"); }, engine::LogLevel::Info, "<color=#47DDFF>hello</color>"},
        {[&] { Log::Print("hello", reporter); }, engine::LogLevel::Info,
         "<color=#47DDFF>" + tag + "hello</color>"},
        {[&] { Log::Print("hello", orange); }, engine::LogLevel::Info, "<color=#FF800040>hello</color>"},
        {[&] { Log::Print("hello", reporter, orange); }, engine::LogLevel::Info,
         "<color=#FF800040>" + tag + "hello</color>"},
        {[] { Log::PrintWarning("careful"); }, engine::LogLevel::Warning, "careful"},
        {[&] { Log::PrintWarning("careful", reporter); }, engine::LogLevel::Warning, tag + "careful"},
        {[] { Log::PrintError("broken"); }, engine::LogLevel::Error, "broken"},
        {[&] { Log::PrintError("broken", reporter); }, engine::LogLevel::Error, tag + "broken"},
        {[&] { Log::Print("{0} {1}", reporter); }, engine::LogLevel::Info,
         "<color=#47DDFF>" + tag + "{0} {1}</color>"},
    };
    for (const LineCase& c : cases) {
        // Each row needs an empty log, since front() must be the line this row wrote.
        logged.Clear();
        c.write();
        ASSERT_EQ(logged.entries().size(), 1u) << c.line;
        EXPECT_EQ(logged.entries().front().text, c.line);
        EXPECT_EQ(logged.entries().front().level, c.level) << c.line;
    }
}

TEST_F(LogTest, ColourChannelsOutsideTheUnitRangeAreClamped) {
    // 2.0 is held to FF, -1.0 to 00, and NaN, which fails every ordered comparison, must also end
    // as 00.
    Log::Print("x", glm::vec4(2.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f));
    // Channels are rounded, not cut off: 1/255 gives 01, and 0.998 * 255 = 254.49 gives FE.
    Log::Print("x", glm::vec4(0.0f, 1.0f / 255.0f, 0.998f, 0.0f));
    ASSERT_EQ(logged.entries().size(), 2u);
    EXPECT_EQ(logged.entries()[0].text, "<color=#FF0000FF>x</color>");
    EXPECT_EQ(logged.entries()[1].text, "<color=#0001FE00>x</color>");
}

TEST(LogWithoutEngineTest, LinesGoToTheTerminal) {
    ASSERT_EQ(engine::Engine::Current(), nullptr);
    ::testing::internal::CaptureStderr();
    Log::PrintError("no engine yet");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[error] no engine yet\n");
}

}  // namespace
}  // namespace Kestrel
