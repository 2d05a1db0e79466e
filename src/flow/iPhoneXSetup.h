#pragma once

#include "flow/AspectFitter.h"

// The same fitting as CameraCanvasScaler, for a second set of canvases and cameras.
class iPhoneXSetup final : public AspectFitter {};
