/*
 * Gives each banner position its upper-case name, or empty text for a value outside the
 * enumerators.
 */
#include "sdk/AdTypes.h"

const char* BannerPositionName(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top:
            return "TOP";
        case BannerPosition::Bottom:
            return "BOTTOM";
    }
    return "";
}
