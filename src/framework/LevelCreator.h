#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/curves/Spline.h"
#include "engine/scene/ObjectTemplate.h"

namespace Kestrel {

// Authoring aid: reads the control points of a level's main path and places a car on it that follows it.
class LevelCreator : public engine::Component {
  public:
    // Points local to this object's transform.
    engine::Spline mainSpline;
    // The control points of mainSpline in world space, as GetPoints last read them.
    std::vector<glm::vec3> mainSplinePoints;
    engine::ObjectTemplate carTemplate;
    // The car InstantiateCarTemplate placed last.
    engine::Ref<engine::GameObject> carObject;

    // Fills mainSplinePoints and logs each point, in order.
    void GetPoints();
    // Places a new car at the first of mainSplinePoints, unrotated, and gives the first spline component in
    // its hierarchy all of mainSplinePoints. Needs GetPoints to have run: without points or without a
    // template it logs an error and places nothing.
    void InstantiateCarTemplate();
};

}  // namespace Kestrel
