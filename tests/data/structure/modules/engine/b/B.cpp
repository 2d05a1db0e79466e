#include "engine/b/B.h"

#include "engine/a/A.h"
