#pragma once

#include <memory>
#include <string_view>

#include "engine/core/ScenePreparation.h"

namespace engine {

// Finds the scenes that are kept as data files and prepares them for loading.
class DataSceneLoader {
  public:
    virtual ~DataSceneLoader() = default;

    // The preparation of the data scene `name`, or null when there is no data scene of that name.
    virtual std::unique_ptr<ScenePreparation> Open(std::string_view name) = 0;
};

}  // namespace engine
