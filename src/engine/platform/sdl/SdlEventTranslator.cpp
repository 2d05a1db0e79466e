/*
 * Keeps a list of the pointers that are down, tying SDL's ids to small finger numbers. Translate
 * passes an event to a handler, which looks its pointer up in that list: a press adds an entry, a
 * drag updates its position, and a release or a cancel removes it. Once a loss of focus has
 * emptied the list, late ups and finger motions find no entry and yield nothing. Positions use the
 * space last given to SetSpace, so it has to be kept in step with the window.
 */
#include "engine/platform/sdl/SdlEventTranslator.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {
namespace {

// The mouse has one pointer; touch ids and finger ids only tell touches apart.
constexpr std::int64_t MOUSE_POINTER = 0;

// Pixels per point: 1600 pixels over 800 points give 2. A size that is zero or negative gives 1,
// which also avoids dividing by zero.
float Ratio(int pixels, int points) {
    return points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

}  // namespace

std::vector<PointerInput> SdlEventTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return MouseButton(event);
        case SDL_MOUSEMOTION:
            return MouseMotion(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return TouchFinger(event);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                return CancelAll();
            }
            return {};
        default:
            return {};
    }
}

std::vector<PointerInput> SdlEventTranslator::MouseButton(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) {
        return {};
    }
    const glm::vec2 position = FromWindowPoint(button.x, button.y);
    HeldPointer* held = Find(Source::Mouse, MOUSE_POINTER, MOUSE_POINTER);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A second down without an up between would otherwise enter the one mouse twice, under two
        // finger numbers.
        if (held != nullptr) {
            return {};
        }
        return {Press(Source::Mouse, MOUSE_POINTER, MOUSE_POINTER, position)};
    }
    if (held == nullptr) {
        return {};
    }
    return {Release(*held, position)};
}

std::vector<PointerInput> SdlEventTranslator::MouseMotion(const SDL_Event& event) {
    const SDL_MouseMotionEvent& motion = event.motion;
    if (motion.which == SDL_TOUCH_MOUSEID) {
        return {};
    }
    const glm::vec2 position = FromWindowPoint(motion.x, motion.y);
    // While the button is down, the position is stored as well as reported, so that a later cancel
    // can say where the pointer was.
    if (HeldPointer* held = Find(Source::Mouse, MOUSE_POINTER, MOUSE_POINTER)) {
        held->position = position;
        return {{held->id, PointerPhase::Move, position}};
    }
    // Hovering: a finger number nobody holds, so that the move only moves the pointer.
    return {{SmallestFreeId(), PointerPhase::Move, position}};
}

std::vector<PointerInput> SdlEventTranslator::TouchFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Touches SDL makes up from the mouse: the mouse speaks for itself.
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return {};
    }
    const glm::vec2 position = FromNormalised(finger.x, finger.y);
    HeldPointer* held = Find(Source::Touch, finger.touchId, finger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (held != nullptr) {
            // SDL never sent the up: the touch service cancels the old touch on a second down.
            held->position = position;
            return {{held->id, PointerPhase::Down, position}};
        }
        return {Press(Source::Touch, finger.touchId, finger.fingerId, position)};
    }
    // The finger was cancelled, or its down was never seen, so there is no number to report it
    // under.
    if (held == nullptr) {
        return {};
    }
    if (event.type == SDL_FINGERMOTION) {
        held->position = position;
        return {{held->id, PointerPhase::Move, position}};
    }
    return {Release(*held, position)};
}

std::vector<PointerInput> SdlEventTranslator::CancelAll() {
    std::vector<PointerInput> cancelled;
    for (const HeldPointer& pointer : held_) {
        // A focus event carries no position, so the last one stored for each pointer is used.
        cancelled.push_back({pointer.id, PointerPhase::Cancel, pointer.position});
    }
    held_.clear();
    return cancelled;
}

// With an 800 x 600 window and a 1600 x 1200 drawable, the point (10, 20) becomes x = 10.5 * 2 =
// 21 and y = 1200 - 20.5 * 2 = 1159.
glm::vec2 SdlEventTranslator::FromWindowPoint(int x, int y) const {
    // A window point names a whole point; its middle is where the pointer is.
    const float scaleX = Ratio(space_.drawableSize.x, space_.windowSize.x);
    const float scaleY = Ratio(space_.drawableSize.y, space_.windowSize.y);
    return {(static_cast<float>(x) + 0.5f) * scaleX,
            static_cast<float>(space_.drawableSize.y) - (static_cast<float>(y) + 0.5f) * scaleY};
}

// SDL gives touches as fractions of the window from its top left, so no half point is added:
// (0.25, 0.25) on a 1600 x 1200 drawable becomes (400, 900).
glm::vec2 SdlEventTranslator::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(space_.drawableSize.x),
            (1.0f - y) * static_cast<float>(space_.drawableSize.y)};
}

// The source is compared as well as the ids, because the mouse uses 0 for both and a touch might
// too. The result points into held_, so it is good only until an entry is added or removed.
SdlEventTranslator::HeldPointer* SdlEventTranslator::Find(Source source, std::int64_t touchId,
                                                          std::int64_t fingerId) {
    const auto found = std::find_if(held_.begin(), held_.end(), [&](const HeldPointer& pointer) {
        return pointer.source == source && pointer.touchId == touchId && pointer.fingerId == fingerId;
    });
    return found == held_.end() ? nullptr : &*found;
}

// Counts up from 0 past the numbers in use: with 0 and 2 held it gives 1. A released number is
// free again for the next press.
int SdlEventTranslator::SmallestFreeId() const {
    int id = 0;
    while (std::any_of(held_.begin(), held_.end(),
                       [id](const HeldPointer& pointer) { return pointer.id == id; })) {
        ++id;
    }
    return id;
}

// Does not look for an existing entry; callers use Find first, so that a pointer is held only
// once.
PointerInput SdlEventTranslator::Press(Source source, std::int64_t touchId, std::int64_t fingerId,
                                       const glm::vec2& position) {
    const int id = SmallestFreeId();
    held_.push_back({source, touchId, fingerId, id, position});
    return {id, PointerPhase::Down, position};
}

// The entry is matched by its address, so the argument must refer into held_ and not to a copy.
// The up event is built first because the erase leaves that reference invalid.
PointerInput SdlEventTranslator::Release(HeldPointer& pointer, const glm::vec2& position) {
    const PointerInput up{pointer.id, PointerPhase::Up, position};
    std::erase_if(held_, [&](const HeldPointer& other) { return &other == &pointer; });
    return up;
}

}  // namespace engine
