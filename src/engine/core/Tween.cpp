#include "engine/core/Tween.h"

#include "engine/base/Log.h"
#include "engine/core/TweenManager.h"

namespace engine {

Tween& Tween::SetRelative(bool relative) {
    // A tween inside a sequence may take this until the sequence reaches it.
    TweenRecord* tween = Live();
    if (tween == nullptr) {
        return *this;
    }
    if (tween->started) {
        manager_->log_.Warning("SetRelative ignored: the tween has already started");
    } else {
        tween->relative = relative;
    }
    return *this;
}

}  // namespace engine
