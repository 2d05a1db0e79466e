/*
 * Switches off the object it sits on when Start runs.
 */
#include "board/AllLevels.h"

#include "engine/core/GameObject.h"

void AllLevels::Start() {
    gameObject().SetActive(false);
}
