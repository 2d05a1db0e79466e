#pragma once

#include "engine/base/GeometryTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

// Keeps a white strip under the banner ad as tall as the screen's bottom inset, plus a margin, so that the
// banner never sits on the home indicator. One handler, kept across scene loads; the SDK behaviour switches
// the strip on when a banner has loaded and off when banners are disabled.
class BannerWhiteSpaceHandler final : public engine::Component {
  public:
    // Canvas units the strip has above the inset besides marginPoints.
    static constexpr float BANNER_GAP = 22.5f;

    engine::Ref<engine::Canvas> myCanvas;
    engine::Ref<engine::RectTransform> whiteSpaceTransform;
    float marginPoints = 2.0f;
    engine::Rect lastSafeArea;

    // The live handler; null without one.
    static BannerWhiteSpaceHandler* instance() { return instance_; }

    // Sizes the strip for the screen's safe area now and remembers that area.
    void UpdateSafeArea();
    static void SetWhiteSpaceActive(bool value);
    // The safe area above the strip, in units of `canvas`; the screen's safe area without a handler.
    static engine::Rect GetBannerSafeArea(const engine::Canvas& canvas);

  private:
    static inline BannerWhiteSpaceHandler* instance_ = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
