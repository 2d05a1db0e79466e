#pragma once

#include "high/Circle.h"
