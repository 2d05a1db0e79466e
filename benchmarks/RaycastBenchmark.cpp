/*
 * Times picking by tap: a random screen point becomes a ray through the camera, which is cast
 * against a still scene of box and cylinder colliders. The scene is built once before the loop and
 * no engine frame is stepped, so the time covers the random draws, the ray and the query.
 */
#include <benchmark/benchmark.h>

#include "engine/base/Random.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"

namespace {

// A board-sized scene: 20 plates with 9 layers each (200 colliders), picked through the camera as a tap does.
void BM_TapRaycastOverABoard(benchmark::State& state) {
    engine::Engine engine;
    // One fixed seed feeds both the plate positions and the taps, so runs repeat the same
    // sequence.
    engine::Random random(7);
    for (int plate = 0; plate < 20; ++plate) {
        engine::GameObject& plateObject = engine.CreateGameObject("plate");
        plateObject.transform().SetPosition({random.Range(-4.0f, 4.0f), 0.0f, random.Range(-4.0f, 4.0f)});
        plateObject.AddComponent<engine::BoxCollider>(glm::vec3(0, -0.05f, 0), glm::vec3(1.2f, 0.1f, 1.2f));
        for (int layer = 0; layer < 9; ++layer) {
            engine::GameObject& layerObject = engine.CreateGameObject("layer", &plateObject);
            layerObject.transform().SetLocalPosition({0.0f, 0.35f * static_cast<float>(layer), 0.0f});
            // Centred at half its height, layer k fills 0.35k to 0.35(k + 1), so the stack has no
            // gaps and ends at 3.15.
            layerObject.AddComponent<engine::CylinderCollider>(glm::vec3(0, 0.175f, 0), 0.5f, 0.35f);
        }
    }
    engine::GameObject& cameraObject = engine.CreateGameObject("camera");
    cameraObject.transform().SetPosition({0, 12, 8});
    cameraObject.transform().LookAt({0, 0, 0});
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();

    for (auto _ : state) {
        const glm::vec2 tap(random.Range(0.0f, 540.0f), random.Range(0.0f, 960.0f));
        engine::RaycastHit hit;
        // The camera is about 14.4 from the origin, so a length of 100 reaches well past the
        // board.
        benchmark::DoNotOptimize(engine.physics().Raycast(camera.ScreenPointToRay(tap), 100.0f, hit));
    }
}
BENCHMARK(BM_TapRaycastOverABoard);

}  // namespace
