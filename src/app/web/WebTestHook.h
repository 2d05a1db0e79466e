#pragma once

namespace engine {
class Engine;
}

namespace torte {

// Only in the browser test's build: lets the page read the game the way `torte sim` reads it, with the
// points on the page where a finger reaches each layer, plate and button, and the fewest moves that win from
// the board as it stands. The page calls the exported torte_test_* functions; each answer is one JSON text.
class WebTestHook final {
  public:
    WebTestHook() = delete;

    // Hands the page the engine the hook reads; it must live as long as the page.
    static void Attach(engine::Engine& engine);
};

}  // namespace torte
