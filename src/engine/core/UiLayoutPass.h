#pragma once

namespace engine {

class Transform;

// The UI's layout pass over one hierarchy (see LayoutController): re-places every active element at its
// anchored position in its parent's current rectangle and runs the layout controllers, top down.
class UiLayoutPass {
  public:
    UiLayoutPass() = delete;

    static void Run(Transform& root);
};

}  // namespace engine
