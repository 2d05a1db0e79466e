#include "low/First.h"
#include "low/Second.h"
