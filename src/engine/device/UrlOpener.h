#pragma once

#include <string>

namespace engine {

// Hands a web address to the system, which shows it in the player's browser: the platform's opener, or a
// stand-in that only remembers.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;

    // True when the system took the address; the page itself opens outside the game.
    virtual bool Open(const std::string& address) = 0;
};

}  // namespace engine
