/*
 * Moves one camera into the pose and lens of a placed set-up. OnEnable captures where the camera
 * stands, and each LateUpdate mixes from that shot to the set-up's own until the blend time has
 * run out. An empty blendFrom_ means no blend is running, and the target is then applied outright.
 */
#include "flow/VirtualCamera.h"

#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/curves/EaseTypes.h"
#include "engine/curves/Easing.h"

void VirtualCamera::OnEnable() {
    blendElapsed_ = 0.0;
    blendFrom_.reset();
    const engine::Camera* view = camera.get();
    // Calmer motion cuts to the new set-up instead of swinging the camera over.
    if (view == nullptr || blendSeconds <= 0.0 || engine().motion().reduceMotion) {
        return;
    }
    const engine::Transform& placed = view->transform();
    // Kept in the parent's space, as the target is, so a parent that moves during the blend
    // carries both ends of it along.
    blendFrom_ = Shot{placed.localPosition(), placed.localRotation(), view->focalLength(), view->sensorSize(),
                      view->lensShift()};
}

void VirtualCamera::LateUpdate() {
    engine::Camera* view = camera.get();
    if (view == nullptr) {
        return;
    }
    // Worked out afresh on each update, so a set-up that moves is followed even in mid-blend.
    const Shot target = Target(*view);
    if (!blendFrom_) {
        Apply(*view, target);
        return;
    }
    blendElapsed_ += engine().time().unscaledDeltaTime();
    // OnEnable starts a blend only for a positive blendSeconds. With 0.8 seconds, 0.2 elapsed
    // gives 0.25.
    const double progress = blendElapsed_ / blendSeconds;
    if (progress >= 1.0) {
        blendFrom_.reset();
        Apply(*view, target);
        return;
    }
    const auto t = static_cast<float>(engine::EvaluateEase(engine::Ease::InOutSine, progress));
    Apply(*view, {glm::mix(blendFrom_->localPosition, target.localPosition, t),
                  glm::slerp(blendFrom_->localRotation, target.localRotation, t),
                  glm::mix(blendFrom_->focalLength, target.focalLength, t),
                  glm::mix(blendFrom_->sensorSize, target.sensorSize, t),
                  glm::mix(blendFrom_->lensShift, target.lensShift, t)});
}

VirtualCamera::Shot VirtualCamera::Target(const engine::Camera& view) const {
    const engine::Transform& self = transform();
    glm::vec3 position = self.position();
    glm::quat rotation = self.rotation();
    // Apply sets local values, so the world pose is converted first; without a parent the two are
    // the same.
    if (const engine::Transform* parent = view.transform().parent()) {
        position = parent->InverseTransformPoint(position);
        rotation = glm::inverse(parent->rotation()) * rotation;
    }
    return {position, rotation, focalLength, sensorSize, lensShift};
}

void VirtualCamera::Apply(engine::Camera& view, const Shot& shot) {
    engine::Transform& placed = view.transform();
    placed.SetLocalPosition(shot.localPosition);
    placed.SetLocalRotation(shot.localRotation);
    view.SetFocalLength(shot.focalLength);
    view.SetSensorSize(shot.sensorSize);
    view.SetLensShift(shot.lensShift);
}
