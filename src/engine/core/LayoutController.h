#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// A component that sets rectangles during the UI's layout pass. The pass runs down every canvas's
// hierarchy each frame before the UI takes input and again before it draws: at each active element it
// first lets the element's controllers size the element itself, then place its children, and then goes on
// to the children. Disabled controllers are skipped.
class LayoutController : public Component {
  public:
    RectTransform& rectTransform() const;

  protected:
    LayoutController() = default;

    // Sets this element's own rectangle (its parent's is final by now).
    virtual void LayoutSelf() {}
    // Places the children inside this element's rectangle (final by now).
    virtual void LayoutChildren() {}

  private:
    friend class UiLayoutPass;
};

}  // namespace engine
