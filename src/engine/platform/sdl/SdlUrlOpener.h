#pragma once

#include <string>

#include "engine/device/UrlOpener.h"

namespace engine {

class Log;

// Opens addresses with SDL, which hands them to the desktop's or the phone's browser.
class SdlUrlOpener final : public UrlOpener {
  public:
    // The log is kept: it must outlive the opener (the engine's own log does).
    explicit SdlUrlOpener(Log& log) : log_(log) {}

    bool Open(const std::string& address) override;

  private:
    Log& log_;
};

}  // namespace engine
