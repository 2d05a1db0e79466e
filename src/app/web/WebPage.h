#pragma once

namespace torte {

// What the game tells the page around it (index.html): the page shows a loading card until the first frame
// and a message when the game cannot run.
class WebPage final {
  public:
    WebPage() = delete;

    static void FirstFrameDrawn();
    static void ShowError(const char* message);
};

}  // namespace torte
