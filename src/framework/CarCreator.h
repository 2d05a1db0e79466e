#pragma once

#include "engine/core/Component.h"

namespace Kestrel {

// Marks the object that level authoring places cars from; it carries no data of its own.
class CarCreator : public engine::Component {};

}  // namespace Kestrel
