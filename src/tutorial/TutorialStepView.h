#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class Text;
class GameObject;
class UiImage;
}  // namespace engine

class UIMaskController;

// One step object of a tutorial: the panel with what to do now, the finger and the highlight ring that sit on
// the layer the step teaches (or, for the hint to turn the table, over the middle of the table).
class TutorialStepView final : public engine::Component {
  public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Animator> finger;
    engine::Ref<UIMaskController> highlight;
    engine::Ref<engine::UiImage> ring;

    // Shows the step pointing at `target`, or over the table when it is null.
    void Show(engine::GameObject* target);
    std::string shownText() const;
    // The finger's motion while it plays one of its named motions other than the hover; empty otherwise.
    std::string fingerMotion() const;
};
