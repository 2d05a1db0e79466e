/*
 * Switches the customer's expression by swapping the material on the face mesh, and does nothing
 * when the renderer reference is empty.
 */
#include "mechanics/CustomerFaceAnimations.h"

void CustomerFaceAnimations::MakeNormalFace() {
    ShowFace(normalMaterial);
}

void CustomerFaceAnimations::MakeHappyFace() {
    ShowFace(happyMaterial);
}

void CustomerFaceAnimations::ShowFace(const std::shared_ptr<const engine::Material>& face) {
    if (engine::MeshRenderer* renderer = faceMeshRenderer.get()) {
        renderer->SetMaterial(face);
    }
}
