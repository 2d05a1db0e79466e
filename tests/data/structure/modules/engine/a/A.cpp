#include "engine/a/A.h"

#include "engine/c/C.h"
