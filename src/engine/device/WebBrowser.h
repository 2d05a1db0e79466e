#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/RecordHistory.h"
#include "engine/device/UrlOpener.h"

namespace engine {

class Log;

// One request to show a web page.
struct WebPageRecord {
    std::string address;
    // False when the address was refused or the system could not take it.
    bool opened = false;
    // 1 for the first request.
    std::uint64_t sequence = 0;
};

// Shows web pages (the privacy policy, the terms) in the system's browser. Only plain web addresses get
// through: whatever else a settings file might hold never reaches the system's opener, which would also
// start programs or open local files.
class WebBrowser final {
  public:
    static constexpr std::size_t RECORD_CAPACITY = 256;
    static constexpr std::size_t MAX_ADDRESS_LENGTH = 2048;

    // Until the platform provides an opener there is none: requests are recorded as not opened. Refusals
    // and failures are logged to `log`, which must outlive the browser.
    explicit WebBrowser(Log& log);

    // An http:// or https:// address with a host, of printable characters other than spaces and at most
    // MAX_ADDRESS_LENGTH long.
    static bool IsWebAddress(std::string_view address);

    void SetOpener(std::unique_ptr<UrlOpener> opener);
    // Refuses anything IsWebAddress does not accept, with a warning; true when the system took the address.
    bool Open(const std::string& address);

    // The most recent requests, oldest first.
    const std::deque<WebPageRecord>& records() const { return records_.entries(); }

  private:
    Log& log_;
    std::unique_ptr<UrlOpener> opener_;
    std::uint64_t requestCount_ = 0;
    RecordHistory<WebPageRecord> records_{RECORD_CAPACITY};
};

}  // namespace engine
