/*
 * Records the local transforms of a subtree and later mixes them with whatever those objects hold
 * then. BlendOnto writes its result over the present values, so the new pose has to be set again
 * before each blend, or the weights compound. Objects added after the capture have no entry and
 * keep their own pose.
 */
#include "engine/animation/PoseSnapshot.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"

namespace engine {

void PoseSnapshot::Capture(Transform& root) {
    entries_.clear();
    CaptureSubtree(root);
}

void PoseSnapshot::CaptureSubtree(Transform& transform) {
    entries_.push_back(Entry{&transform.gameObject(), transform.localPosition(), transform.localRotation(),
                             transform.localScale()});
    for (Transform* child : transform.children()) {
        CaptureSubtree(*child);
    }
}

void PoseSnapshot::BlendOnto(float weight) const {
    for (const Entry& entry : entries_) {
        GameObject* object = entry.object.get();
        // The object may have been destroyed since the capture; the others still blend.
        if (object == nullptr) {
            continue;
        }
        // Untouched values stay bit for bit as they are.
        Transform& transform = object->transform();
        if (transform.localPosition() != entry.position) {
            transform.SetLocalPosition(glm::mix(entry.position, transform.localPosition(), weight));
        }
        if (transform.localRotation() != entry.rotation) {
            transform.SetLocalRotation(glm::slerp(entry.rotation, transform.localRotation(), weight));
        }
        if (transform.localScale() != entry.scale) {
            transform.SetLocalScale(glm::mix(entry.scale, transform.localScale(), weight));
        }
    }
}

}  // namespace engine
