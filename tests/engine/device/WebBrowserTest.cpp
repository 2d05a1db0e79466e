/*
 * Covers which addresses the browser accepts and what it does with a request to open one. A
 * recording opener stands in for the system: the fixture's list shows what reached it, the
 * browser's records show what was asked, and the captured log shows what was reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/WebBrowser.h"

namespace engine {
namespace {

// Accepted entries have an http or https scheme in either letter case, followed by a host. The
// refused ones lack one of these, use another scheme, or contain a space, a line break or bytes
// outside ASCII.
TEST(WebBrowserTest, OnlyPlainWebAddressesCountAsWebAddresses) {
    const struct {
        const char* address;
        bool accepted;
    } cases[] = {
        {"https://torte.game/privacy", true},
        {"http://torte.game", true},
        {"HTTPS://torte.game/terms?lang=en#top", true},
        {"https://", false},
        {"https:///path", false},
        {"https://@evil", false},
        {"torte.game/privacy", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:help@torte.game", false},
        {"/usr/bin/calculator", false},
        {"https://torte.game/terms of use", false},
        {"https://torte.game/\nrm -rf", false},
        {"https://torte.game/\xC3\xA9", false},
        {"", false},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(WebBrowser::IsWebAddress(entry.address), entry.accepted) << entry.address;
    }
    // The prefix alone is 19 characters, so the whole address is 19 over the limit. It is
    // otherwise well formed, which leaves its length as the reason for refusal.
    EXPECT_FALSE(
        WebBrowser::IsWebAddress("https://torte.game/" + std::string(WebBrowser::MAX_ADDRESS_LENGTH, 'a')));
}

// The browser takes ownership of the opener, so the calls are written to a list the test owns and
// can still read. The flag is the answer Open gives, which lets a test play a system that refuses.
class RecordingOpener final : public UrlOpener {
  public:
    explicit RecordingOpener(std::vector<std::string>& opened, bool takes) : opened_(opened), takes_(takes) {}
    bool Open(const std::string& address) override {
        opened_.push_back(address);
        return takes_;
    }

  private:
    std::vector<std::string>& opened_;
    bool takes_;
};

// The log is declared before the browser because the browser is built from it. The sink is removed
// in the destructor body, while the log and the sink both still exist.
class WebBrowserOpenTest : public ::testing::Test {
  protected:
    WebBrowserOpenTest() { log.AddSink(logged); }
    ~WebBrowserOpenTest() override { log.RemoveSink(logged); }

    Log log;
    CapturingLogSink logged;
    WebBrowser browser{log};
    std::vector<std::string> opened;
};

TEST_F(WebBrowserOpenTest, AWebAddressGoesToTheSystemAndIsRecordedAsOpened) {
    browser.SetOpener(std::make_unique<RecordingOpener>(opened, true));
    EXPECT_TRUE(browser.Open("https://torte.game/privacy"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://torte.game/privacy"});
    ASSERT_EQ(browser.records().size(), 1u);
    EXPECT_EQ(browser.records().back().address, "https://torte.game/privacy");
    EXPECT_TRUE(browser.records().back().opened);
    // Sequence numbers start at 1, not 0.
    EXPECT_EQ(browser.records().back().sequence, 1u);
}

// The opener would say yes, so an empty list proves the address was stopped before reaching it.
// The line break appears as '?' in the log, which keeps the text after it from looking like a log
// line of its own.
TEST_F(WebBrowserOpenTest, AnythingElseNeverReachesTheSystemAndIsLoggedPrintably) {
    browser.SetOpener(std::make_unique<RecordingOpener>(opened, true));
    EXPECT_FALSE(browser.Open("file:///etc/passwd\n[error] forged"));
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(browser.records().size(), 1u);
    EXPECT_FALSE(browser.records().back().opened);
    EXPECT_TRUE(logged.Contains("Not a web address, so not opened: 'file:///etc/passwd?[error] forged'"));
}

TEST_F(WebBrowserOpenTest, WithoutAnOpenerOrWhenTheSystemRefusesNothingOpens) {
    EXPECT_FALSE(browser.Open("https://torte.game/terms"));
    browser.SetOpener(std::make_unique<RecordingOpener>(opened, false));
    EXPECT_FALSE(browser.Open("https://torte.game/terms"));
    // Two requests but one call: the first was made before an opener was set. Both still leave a
    // record and the same log message.
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_EQ(browser.records().size(), 2u);
    EXPECT_FALSE(browser.records().front().opened);
    EXPECT_FALSE(browser.records().back().opened);
    EXPECT_EQ(logged.Count("The system could not open https://torte.game/terms"), 2u);
}

}  // namespace
}  // namespace engine
