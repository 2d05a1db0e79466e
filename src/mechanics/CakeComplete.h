#pragma once

#include <cstdint>
#include <vector>

#include "board/CakeEnding.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class StackLayer;
class StackPosition;

// The ending of a finished cake, made on its plate when the cake is handed over: icing grows over the top and
// slides down the cake, the layers are hidden under cream and a box that closes round them, and the plate is
// emptied and freed a moment later.
class CakeComplete final : public CakeEnding {
  public:
    static constexpr double ICING_GROW_SECONDS = 0.2;
    static constexpr double ICING_SLIDE_SECONDS = 0.5;
    // From hiding the layers to emptying the plate.
    static constexpr double CLEAR_PLATE_DELAY = 1.0;
    static constexpr double DISABLE_CAKE_DELAY = 0.5;
    static constexpr double LAST_CAKE_BOX_SPEED = 1.0;
    static constexpr double BOX_SPEED = 1.5;
    static constexpr const char* CREAM_APPEAR_STATE = "Cream_Appear";
    static constexpr const char* CAKE_COMPLETE_STATE = "Cake_Complete";

    engine::Ref<engine::GameObject> icingTop;
    // The piece that slides down over the cake.
    engine::Ref<engine::GameObject> icingBottom;
    // Holds the icing pieces; hidden at the end.
    engine::Ref<engine::GameObject> icingSetup;
    engine::Ref<engine::GameObject> creamWrapper;
    std::vector<engine::Ref<engine::Animator>> creamAnimators;
    // The box body, stretched to the cake's height.
    engine::Ref<engine::GameObject> pivotBox;
    engine::Ref<engine::GameObject> boxBow;
    engine::Ref<engine::Animator> boxAnimator;
    std::int32_t currentStackLayersCount = 0;
    // The plate's own layer list, not a copy: the plate empties it when it is freed. Set by Initialize.
    std::vector<engine::Ref<StackLayer>>* stackLayers = nullptr;

    void Initialize(std::int32_t stackLayersCount, std::vector<engine::Ref<StackLayer>>& newStackLayers,
                    StackPosition& stackPosition, bool isLastCake) override;
    // Hides the cake's layers and has the plate emptied CLEAR_PLATE_DELAY later.
    void ClearStackLayers(StackPosition& stackPosition);
    void ActivateCream();
    // Stretches the box to the cake, plays it, and hides the cake DISABLE_CAKE_DELAY later.
    void InitializeBox();
    // Hides the layers, the icing and the cream.
    void DisableCake();

  private:
    void HideLayers();
    // The height the box reaches for the cake's layer count: two layer heights above the cake.
    float BoxHeight() const;
};
