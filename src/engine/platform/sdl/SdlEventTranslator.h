#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/sdl/PointerTypes.h"

union SDL_Event;

namespace engine {

// Turns SDL's mouse and touch events into the touch service's pointer events, the way a player means them:
//  - the left mouse button is a finger; a mouse moving with the button up only moves the pointer;
//  - every finger on a touch screen is a finger of its own;
//  - the mouse events SDL makes up from a touch are dropped, so that one touch is one tap;
//  - fingers are numbered with the smallest number free when they touch down (the mouse alone is 0);
//  - window points are scaled to drawable pixels and turned upside down (origin at the bottom left);
//  - losing the keyboard focus cancels every finger that is down, so none is left stuck.
class SdlEventTranslator {
  public:
    void SetSpace(const PointerSpace& space) { space_ = space; }

    // The pointer events this SDL event stands for, in order; none for anything that is not pointer input.
    std::vector<PointerInput> Translate(const SDL_Event& event);

  private:
    enum class Source { Mouse, Touch };
    struct HeldPointer {
        Source source;
        std::int64_t touchId;
        std::int64_t fingerId;
        int id;
        glm::vec2 position;
    };

    std::vector<PointerInput> MouseButton(const SDL_Event& event);
    std::vector<PointerInput> MouseMotion(const SDL_Event& event);
    std::vector<PointerInput> TouchFinger(const SDL_Event& event);
    std::vector<PointerInput> CancelAll();

    glm::vec2 FromWindowPoint(int x, int y) const;
    glm::vec2 FromNormalised(float x, float y) const;
    HeldPointer* Find(Source source, std::int64_t touchId, std::int64_t fingerId);
    int SmallestFreeId() const;
    PointerInput Press(Source source, std::int64_t touchId, std::int64_t fingerId, const glm::vec2& position);
    PointerInput Release(HeldPointer& pointer, const glm::vec2& position);

    PointerSpace space_;
    std::vector<HeldPointer> held_;
};

}  // namespace engine
