/*
 * Both flights read the counter's position once, then put the tweens of all coins into a single
 * sequence, each at its own start time. Without a counter a flight ends before it begins, and Fly
 * credits nothing. Empty entries in the coin list are skipped but keep their place in the stagger,
 * which goes by index. Only Fly pays, from the completion of its tweens.
 */
#include "flow/FlyingCoinsCanvas.h"

#include <cstddef>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Sequence.h"
#include "engine/scene/SetActiveIfAlive.h"
#include "engine/tween/Tweens.h"
#include "flow/CurrencyManager.h"
#include "flow/PersistantCanvas.h"

namespace {

// Shares of flyDuration. At 1 second the burst lasts 0.33 seconds, while the first coin turns back
// at 0.2 and lands at 0.7, so the earliest returns begin within the burst's time.
constexpr double BURST_SHARE = 1.0 / 3.0;
constexpr double RETURN_START_SHARE = 1.0 / 5.0;
constexpr double RETURN_SHARE = 0.5;

constexpr float LINE_SWELL_SCALE = 3.0f;
constexpr double LINE_SWELL_DURATION = 0.5;
constexpr double LINE_STAGGER = 0.1;

}  // namespace

void FlyingCoinsCanvas::Awake() {
    _rectTransform = coinBox;
}

std::optional<glm::vec3> FlyingCoinsCanvas::LandingPoint() const {
    if (const engine::RectTransform* target = flyPosition.get()) {
        // A world position, which is why the flights to the counter use Move, while the burst uses
        // MoveLocal.
        return target->transform().position();
    }
    engine().log().Warning("FlyingCoinsCanvas: no counter to fly the coins to");
    return std::nullopt;
}

void FlyingCoinsCanvas::Fly() {
    const std::optional<glm::vec3> landing = LandingPoint();
    if (!landing) {
        return;
    }
    engine::Sequence flight = engine::Tweens::NewSequence();
    flight.SetTarget(*this);
    const engine::Rect area = _rectTransform ? _rectTransform->rect() : engine::Rect{};
    engine::Random& random = engine().random();
    // Calmer motion keeps the coins out of sight; they are counted in as they would land.
    const bool showCoins = !engine().motion().reduceMotion;
    for (std::size_t i = 0; i < allFlyingObjects.size(); ++i) {
        engine::RectTransform* coin = allFlyingObjects[i].get();
        if (coin == nullptr) {
            continue;
        }
        engine::Transform& place = coin->transform();
        // Hidden coins still get all their tweens, since the credit hangs on a tween's completion
        // and not on the coin being seen.
        coin->gameObject().SetActive(showCoins);
        place.SetLocalPosition(glm::vec3(0.0f));
        // The box's own rectangle serves directly as a range of local positions because the coins
        // are its children.
        const float x = random.Range(area.x, area.xMax());
        const float y = random.Range(area.y, area.yMax());

        const double burst = flyDuration * BURST_SHARE;
        const double back = flyDuration * RETURN_SHARE;
        // With flyDuration at 1, the fourth coin (i = 3) leaves at 3 * 0.05 + 0.2 = 0.35 seconds
        // and lands at 0.85.
        const double backAt = static_cast<double>(i) * RETURN_STAGGER + flyDuration * RETURN_START_SHARE;
        const engine::Ref<engine::GameObject> coinObject(&coin->gameObject());
        flight.Insert(0.0,
                      engine::Tweens::MoveLocal(place, {x, y, 0.0f}, burst).SetEase(engine::Ease::OutSine));
        flight.Insert(0.0, engine::Tweens::Scale(place, BURST_SCALE, burst).SetEase(engine::Ease::OutSine));
        flight.Insert(
            backAt,
            engine::Tweens::Move(place, *landing, back).SetEase(engine::Ease::InOutSine).OnComplete([this] {
                BounceCoin();
            }));
        // Shrinking back to normal size spans the same time as the move, so its end is the
        // landing. The coin is held by Ref because it may be destroyed before then, and the
        // currency manager is looked up only at that moment. Five coins credit 5 * 40 = 200.
        flight.Insert(backAt, engine::Tweens::Scale(place, 1.0f, back)
                                  .SetEase(engine::Ease::InOutSine)
                                  .OnComplete([coinObject] {
                                      engine::SetActiveIfAlive(coinObject, false);
                                      if (CurrencyManager* currency = CurrencyManager::instance()) {
                                          currency->AddMoney(COINS_PER_IMAGE);
                                      }
                                  }));
    }
}

void FlyingCoinsCanvas::FlyLine() {
    const std::optional<glm::vec3> landing = LandingPoint();
    if (!landing) {
        return;
    }
    engine::Sequence line = engine::Tweens::NewSequence();
    line.SetTarget(*this);
    const double leg = flyDuration * RETURN_SHARE;
    for (std::size_t i = 0; i < allFlyingObjects.size(); ++i) {
        engine::RectTransform* coin = allFlyingObjects[i].get();
        if (coin == nullptr) {
            continue;
        }
        engine::Transform& place = coin->transform();
        line.Insert(0.0, engine::Tweens::Scale(place, LINE_SWELL_SCALE, LINE_SWELL_DURATION)
                             .SetEase(engine::Ease::OutSine));
        line.Insert(
            static_cast<double>(i) * LINE_STAGGER,
            engine::Tweens::Move(place, *landing, leg).SetEase(engine::Ease::Linear).OnComplete([this] {
                DebugLog();
            }));
        // Unlike the moves, the shrink is not staggered: with flyDuration at 1, every coin shrinks
        // from 0.5 to 1.0 seconds, right after the swell.
        line.Insert(leg, engine::Tweens::Scale(place, 0.0f, leg).SetEase(engine::Ease::Linear));
    }
}

void FlyingCoinsCanvas::BounceCoin() {
    if (PersistantCanvas* overlay = persistantCanvas.get()) {
        overlay->SoftBounce();
    }
}

void FlyingCoinsCanvas::DebugLog() {
    engine().log().Info("Arrived");
}
