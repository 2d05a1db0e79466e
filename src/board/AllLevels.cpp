#include "board/AllLevels.h"

#include "engine/GameObject.h"

void AllLevels::Start() {
    gameObject().SetActive(false);
}
