/*
 * Checks web addresses, passes accepted ones to the system's opener and records each request. Open
 * asks IsWebAddress first and reaches the opener only if that agrees; either way one record is
 * added. The constructor and SetOpener put a MissingUrlOpener in place when there is no real
 * opener, so Open can call it without a null check.
 */
#include "engine/device/WebBrowser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {

class MissingUrlOpener final : public UrlOpener {
  public:
    bool Open(const std::string&) override { return false; }
};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char actual) {
               // Only the text is lowered, so the prefix must be given in lower case. std::tolower
               // needs the unsigned cast because negative values are undefined for it.
               return wanted == std::tolower(static_cast<unsigned char>(actual));
           });
}

// Printable ASCII without the space: anything else must come percent-encoded in a web address.
bool IsAddressCharacter(char character) {
    // As unsigned, bytes from 0x80 up compare above the range whether or not char is signed.
    const auto code = static_cast<unsigned char>(character);
    return code > 0x20 && code < 0x7F;
}

// The address as it may go into the log: shortened, with anything unprintable shown as '?'.
std::string Printable(const std::string& address) {
    constexpr std::size_t SHOWN = 120;
    std::string shown = address.substr(0, SHOWN);
    // Line breaks become '?' as well, which keeps a refused address on one log line.
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c != ' ' && !IsAddressCharacter(c); }, '?');
    return address.size() > SHOWN ? shown + "..." : shown;
}

}  // namespace

WebBrowser::WebBrowser(Log& log) : log_(log), opener_(std::make_unique<MissingUrlOpener>()) {}

bool WebBrowser::IsWebAddress(std::string_view address) {
    if (address.size() > MAX_ADDRESS_LENGTH ||
        !std::all_of(address.begin(), address.end(), IsAddressCharacter)) {
        return false;
    }
    constexpr std::array<std::string_view, 2> SCHEMES{"https://", "http://"};
    for (const std::string_view scheme : SCHEMES) {
        if (StartsWithIgnoringCase(address, scheme)) {
            const std::string_view rest = address.substr(scheme.size());
            // Without a delimiter find_first_of returns npos, and substr then takes the whole rest
            // as the host.
            const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
            // A leading ':' would be a port with no host name before it.
            return !host.empty() && host.front() != '@' && host.front() != ':';
        }
    }
    return false;
}

void WebBrowser::SetOpener(std::unique_ptr<UrlOpener> opener) {
    opener_ = opener ? std::move(opener) : std::make_unique<MissingUrlOpener>();
}

bool WebBrowser::Open(const std::string& address) {
    bool opened = false;
    if (!IsWebAddress(address)) {
        log_.Warning("Not a web address, so not opened: '" + Printable(address) + "'");
    } else {
        opened = opener_->Open(address);
        if (!opened) {
            // The address passed IsWebAddress, so it has no unprintable characters and is logged
            // whole.
            log_.Warning("The system could not open " + address);
        }
    }
    // Refused requests take a sequence number too.
    records_.Add({address, opened, ++requestCount_});
    return opened;
}

}  // namespace engine
