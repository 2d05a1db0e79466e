#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class HouseAdCanvas;
class LocalMediation;
class ScreenKit;

// The screens of the local mediation SDK's house ads.
class HouseAdScreensBuilder final {
  public:
    HouseAdScreensBuilder() = delete;

    // Under `parent`: the full-screen card (inactive) and the banner strip (inactive), with the HouseAdCanvas
    // that shows them for `mediation` and hands it the close button's taps.
    static HouseAdCanvas& Build(ScreenKit& kit, engine::GameObject& parent, LocalMediation& mediation);
    // The banner's white space: a canvas with the BannerWhiteSpaceHandler and its white strip along the
    // bottom edge (inactive until a banner loads).
    static engine::GameObject& BuildWhiteSpace(engine::Engine& engine);
};
