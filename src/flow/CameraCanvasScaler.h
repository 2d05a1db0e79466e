#pragma once

#include "flow/AspectFitter.h"

// Fits the main scene's canvases and camera set-ups to the screen's shape.
class CameraCanvasScaler final : public AspectFitter {};
