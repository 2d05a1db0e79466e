#pragma once

#include <string>

#include "engine/device/UrlOpener.h"

namespace engine {

// Stands in for the system's browser in headless runs and tests: takes every address and shows nothing. The
// engine's WebBrowser records what was asked.
class NullUrlOpener final : public UrlOpener {
  public:
    bool Open(const std::string&) override { return true; }
};

}  // namespace engine
