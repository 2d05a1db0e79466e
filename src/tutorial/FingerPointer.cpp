/*
 * Builds a hand and a ring out of simple shapes and moves them over a point of the world. PointAt
 * only stores the target; LateUpdate then shows both objects, projects the point through the main
 * camera and poses the tap from the clock. Hide clears the target and switches the objects off at
 * once. Nothing about the tap is stored between frames, so its pose follows from the time alone.
 */
#include "tutorial/FingerPointer.h"

#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/UiImage.h"
#include "framework/ScreenKit.h"

namespace {

using engine::GameObject;

constexpr float POINTER_OUTLINE = 9.0f;
constexpr float POINTER_FINGER_WIDTH = 70.0f;
constexpr float POINTER_FINGER_LENGTH = 150.0f;
constexpr glm::vec2 POINTER_PALM_SIZE{170.0f, 150.0f};
constexpr glm::vec2 POINTER_THUMB_SIZE{62.0f, 110.0f};
constexpr float POINTER_RING_RADIUS = 58.0f;
constexpr float POINTER_RING_WIDTH = 12.0f;
// The tip stops this far above the point, so that the point itself stays in sight.
constexpr float POINTER_TIP_GAP = 16.0f;
constexpr double PI = 3.14159265358979323846;

// A rounded part of the hand: a cream face under a cocoa outline.
void AddHandPart(ScreenKit& kit, GameObject& hand, const char* name, const glm::vec2& offset,
                 const glm::vec2& size) {
    GameObject& part = kit.Element(hand, name, {0.5f, 0.0f}, offset, size);
    // Half the shorter side rounds the ends fully: the finger, 70 by 150, gets a radius of 35 and
    // the palm, 170 by 150, one of 75.
    const float radius = std::min(size.x, size.y) * 0.5f;
    ScreenKit::AddPicture(kit.FullElement(part, "Face"), kit.sprites().RoundedRect(radius),
                          ScreenPalette::CREAM, engine::UiImageType::Sliced);
    ScreenKit::AddPicture(kit.FullElement(part, "Outline"),
                          kit.sprites().RoundedRectBorder(radius, POINTER_OUTLINE), ScreenPalette::COCOA,
                          engine::UiImageType::Sliced);
}

}  // namespace

FingerPointer& FingerPointer::Build(ScreenKit& kit, GameObject& parent) {
    GameObject& object = kit.FullElement(parent, "FingerPointer");
    auto& pointer = object.AddComponent<FingerPointer>();

    GameObject& ring =
        kit.Element(object, "Ring", {0.0f, 0.0f}, {0.0f, 0.0f}, glm::vec2(2.0f * POINTER_RING_RADIUS));
    ScreenKit::AddPicture(ring, kit.sprites().Ring(POINTER_RING_RADIUS, POINTER_RING_WIDTH),
                          ScreenPalette::HONEY);

    // The hand's origin is the finger's tip; the finger points straight down from the palm.
    GameObject& hand = kit.Element(object, "Hand", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The taps move this inner object, while LateUpdate places the outer hand on the point, so the
    // two movements do not overwrite each other.
    GameObject& tapping = kit.Element(hand, "Tapping", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Taking 0.8 of the finger's length makes finger and palm overlap: the palm begins at 16 + 120
    // = 136, while the finger reaches up to 16 + 150 = 166.
    const float palmBottom = POINTER_TIP_GAP + POINTER_FINGER_LENGTH * 0.8f;
    AddHandPart(kit, tapping, "Thumb",
                {-POINTER_PALM_SIZE.x * 0.5f, palmBottom + POINTER_THUMB_SIZE.y * 0.35f}, POINTER_THUMB_SIZE);
    AddHandPart(kit, tapping, "Palm", {POINTER_FINGER_WIDTH * 0.35f, palmBottom + POINTER_PALM_SIZE.y * 0.5f},
                POINTER_PALM_SIZE);
    // Added last, so that the finger is drawn over the palm and the thumb.
    AddHandPart(kit, tapping, "Finger", {0.0f, POINTER_TIP_GAP + POINTER_FINGER_LENGTH * 0.5f},
                {POINTER_FINGER_WIDTH, POINTER_FINGER_LENGTH});

    pointer.hand = hand;
    pointer.tapping = tapping;
    pointer.ring = ring;
    // Only these two children are hidden. The object carrying the component is left active, so
    // that its LateUpdate can show them once there is a target.
    ring.SetActive(false);
    hand.SetActive(false);
    return pointer;
}

void FingerPointer::PointAt(const glm::vec3& worldPoint) {
    target_ = worldPoint;
}

void FingerPointer::Hide() {
    // With the target gone, the next LateUpdate returns early instead of showing the parts again.
    target_.reset();
    for (const engine::Ref<GameObject>& part : {hand, ring}) {
        if (GameObject* object = part.get()) {
            object->SetActive(false);
        }
    }
}

void FingerPointer::LateUpdate() {
    GameObject* handObject = hand.get();
    GameObject* ringObject = ring.get();
    const engine::Camera* camera = engine::Camera::main();
    // Without a camera the parts keep the state and place they last had.
    if (!target_ || handObject == nullptr || ringObject == nullptr || camera == nullptr) {
        return;
    }
    handObject->SetActive(true);
    ringObject->SetActive(true);
    // Projected anew each frame, which keeps the hand on the point as the camera moves.
    const glm::vec3 screen = camera->WorldToScreenPoint(*target_);
    const glm::vec3 onScreen{screen.x, screen.y, 0.0f};
    // A tap: down quickly, up slowly; the ring swells as the tip touches.
    const double phase = std::fmod(engine().time().unscaledTime(), TAP_PERIOD) / TAP_PERIOD;
    // Touch is 1 at the start of a period, 0 after 0.45 s and 1 again at 0.9 s. The ring's scale
    // thus runs between 1.2 and 0.7, while the finger's lift runs between 0 and 40 units. The
    // unscaled clock keeps the tap going at its own pace when game time is slowed or stopped.
    const auto touch = static_cast<float>(0.5 + 0.5 * std::cos(2.0 * PI * phase));
    ringObject->transform().SetPosition(onScreen);
    ringObject->transform().SetLocalScale(glm::vec3(0.7f + 0.5f * touch, 0.7f + 0.5f * touch, 1.0f));
    handObject->transform().SetPosition(onScreen);
    if (GameObject* tappingObject = tapping.get()) {
        engine::RectTransform::Of(*tappingObject).SetAnchoredPosition({0.0f, TAP_LIFT * (1.0f - touch)});
    }
}
