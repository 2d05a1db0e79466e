#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Which game-object layers a query looks at, by layer name. A default mask takes every layer.
class LayerMask {
  public:
    LayerMask() = default;

    static LayerMask Everything() { return {}; }
    static LayerMask Only(std::initializer_list<std::string_view> layers) {
        LayerMask mask;
        mask.everything_ = false;
        mask.layers_.assign(layers.begin(), layers.end());
        return mask;
    }

    bool Contains(std::string_view layer) const {
        if (everything_) {
            return true;
        }
        for (const std::string& name : layers_) {
            if (name == layer) {
                return true;
            }
        }
        return false;
    }

  private:
    bool everything_ = true;
    std::vector<std::string> layers_;
};

}  // namespace engine
