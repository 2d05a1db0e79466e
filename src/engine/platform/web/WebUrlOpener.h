#pragma once

#include "engine/device/UrlOpener.h"

namespace engine {

// Opens web pages (the privacy policy, the terms) in a new tab, cut off from the game's page.
class WebUrlOpener final : public UrlOpener {
  public:
    bool Open(const std::string& address) override;
};

}  // namespace engine
