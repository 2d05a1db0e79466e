/*
 * Sizes a strip from the screen's safe area and publishes one handler through a static pointer
 * that the static methods work on. Start sizes the strip once, and Update compares the safe area
 * every frame but resizes only when it differs from the remembered one. Without a handler,
 * switching the strip does nothing.
 */
#include "tutorial/BannerWhiteSpaceHandler.h"

#include "engine/core/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace {

// A canvas not laid out yet reads a scale of 0.
float ScaleOf(const engine::Canvas& canvas) {
    // Falling back to 1 keeps the divisions by the scale finite.
    return canvas.scaleFactor() > 0.0f ? canvas.scaleFactor() : 1.0f;
}

}  // namespace

void BannerWhiteSpaceHandler::Awake() {
    instance_ = this;
    engine().DontDestroyOnLoad(gameObject());
}

void BannerWhiteSpaceHandler::OnDestroy() {
    // A handler that woke later has taken the pointer over, so an older one being destroyed must
    // not clear it.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void BannerWhiteSpaceHandler::Start() {
    UpdateSafeArea();
}

void BannerWhiteSpaceHandler::Update() {
    if (engine().screen().safeArea() != lastSafeArea) {
        UpdateSafeArea();
    }
}

void BannerWhiteSpaceHandler::UpdateSafeArea() {
    const engine::Rect& safe = engine().screen().safeArea();
    engine::RectTransform* strip = whiteSpaceTransform.get();
    const engine::Canvas* canvas = myCanvas.get();
    if (strip != nullptr && canvas != nullptr) {
        // The inset is in screen pixels and is divided into canvas units; the margins already are
        // in those units. With an inset of 102, a scale of 3 and the default margin the height is
        // 34 + 2 + 22.5 = 58.5.
        strip->SetSizeDelta({strip->sizeDelta().x, safe.y / ScaleOf(*canvas) + marginPoints + BANNER_GAP});
    }
    lastSafeArea = safe;
}

void BannerWhiteSpaceHandler::SetWhiteSpaceActive(bool value) {
    if (instance_ == nullptr) {
        return;
    }
    if (engine::RectTransform* strip = instance_->whiteSpaceTransform.get()) {
        strip->gameObject().SetActive(value);
    }
}

engine::Rect BannerWhiteSpaceHandler::GetBannerSafeArea(const engine::Canvas& canvas) {
    const engine::Engine* current = engine::Engine::Current();
    const engine::Rect safe = current != nullptr ? current->screen().safeArea() : engine::Rect{};
    if (instance_ == nullptr) {
        return safe;
    }
    const float scale = ScaleOf(canvas);
    const float margin = instance_->marginPoints + BANNER_GAP;
    return {safe.x / scale, (safe.y + margin) / scale, safe.width / scale, safe.y / scale};
}
