#include "engine/platform/sdl/FrameTimeReadout.h"

#include "engine/Engine.h"

namespace engine {

void FrameTimeReadout::SetVisible(bool visible) {
    if (visible != visible_) {
        engine_.log().Info(visible ? "Frame time: shown" : "Frame time: hidden");
    }
    visible_ = visible;
}

void FrameTimeReadout::Show(const FrameTimeReport& report) {
    if (visible_) {
        engine_.log().Info("Frame time: " + report.ToText());
    }
}

}  // namespace engine
