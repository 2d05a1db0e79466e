#pragma once

#include <memory>
#include <string>

#include "engine/mesh/Material.h"

// The look of a bee of one colour.
struct BeeSettingsSO {
    static constexpr const char* DEFAULT_NAME = "BeeSettingsData";

    std::string name = DEFAULT_NAME;
    std::shared_ptr<const engine::Material> beeMaterial;
};
