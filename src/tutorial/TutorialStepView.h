#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Text;
class GameObject;
class UiImage;
}  // namespace engine

class MaskController;
class UIFingerController;
class UIMaskController;

// One step object of a tutorial: the panel with what to do now, the finger and the highlight ring that sit on
// the layer the step teaches (or, for the hint to turn the table, over the middle of the table), and, for a
// step that teaches a drop, a fainter finger gliding from the lifted layer to where it goes.
class TutorialStepView final : public engine::Component {
  public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Animator> finger;
    engine::Ref<UIMaskController> highlight;
    engine::Ref<engine::UiImage> ring;
    // The move's two ends and the finger between them.
    engine::Ref<engine::GameObject> moveTrail;
    engine::Ref<MaskController> moveFrom;
    engine::Ref<MaskController> moveTo;
    engine::Ref<UIFingerController> moveFinger;

    // Shows the step pointing at `target`, or over the table when it is null; with `liftedFrom` as well,
    // the move from that layer to the target glides between them.
    void Show(engine::GameObject* target, engine::GameObject* liftedFrom = nullptr);
    std::string shownText() const;
    // The finger's motion while it plays one of its named motions other than the hover; empty otherwise.
    std::string fingerMotion() const;
    // Whether the move's finger glides now.
    bool showsMove() const;

  private:
    void ShowMove(engine::GameObject* target, engine::GameObject* liftedFrom);
};
