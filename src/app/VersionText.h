#pragma once

#include <string>

#include "app/DataLocator.h"

namespace torte {

// What `torte --version` prints: the name and version, and with `--verbose` where the game takes its data
// from and why the other places were passed over.
class VersionText final {
  public:
    VersionText() = delete;

    static std::string Short();
    static std::string Verbose(const DataLocator::Result& data);
};

}  // namespace torte
