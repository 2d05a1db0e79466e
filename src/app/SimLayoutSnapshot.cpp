/*
 * Measures where the board and the interface elements lie on the screen, in pixels counted from
 * the top left. Rectangles arrive with y pointing up and are turned over on the way into the JSON.
 */
#include "app/SimLayoutSnapshot.h"

#include "app/SimSnapshot.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "flow/ScreenLayout.h"
#include "tools/GameLookup.h"

namespace torte {
namespace {

// On a screen 1920 high, a rectangle from y 100 to 150 becomes 1770 to 1820. The upper edge, yMax,
// has to come first so that the smaller number does.
nlohmann::ordered_json Corners(const engine::Rect& rect, float screenHeight) {
    return {SimSnapshot::Rounded(rect.x), SimSnapshot::Rounded(screenHeight - rect.yMax()),
            SimSnapshot::Rounded(rect.xMax()), SimSnapshot::Rounded(screenHeight - rect.y)};
}

}  // namespace

nlohmann::ordered_json SimLayoutSnapshot::Take(engine::Engine& engine) {
    // Brings the layout up to date before any element's rectangle is read.
    engine.ui().UpdateLayout();
    const float height = static_cast<float>(engine.screen().height());
    const Level* level = GameLookup::CurrentLevel();
    const engine::Camera* camera = engine::Camera::main();
    const std::optional<engine::Rect> board =
        level != nullptr && camera != nullptr
            ? ScreenLayout::ProjectedRect(ScreenLayout::BoardPoints(*level), *camera)
            : std::nullopt;
    // Made an object explicitly, since a default JSON value would print as null when there are no
    // elements.
    nlohmann::ordered_json ui = nlohmann::ordered_json::object();
    for (const ScreenLayout::Element& element : ScreenLayout::Elements(engine)) {
        if (!ui.contains(element.name)) {
            ui[element.name] = Corners(element.rect, height);
        }
    }
    return {{"width", engine.screen().width()},
            {"height", engine.screen().height()},
            {"board", board ? Corners(*board, height) : nlohmann::ordered_json(nullptr)},
            {"ui", std::move(ui)}};
}

}  // namespace torte
