#include "low/Second.h"

#include "low/First.h"
