/*
 * Turns a reward timing into a fixed camel-case text; a value outside the enumeration gives an
 * empty one.
 */
#include "sdk/LocalMediationSettings.h"

const char* RewardTimingName(RewardTiming timing) {
    switch (timing) {
        case RewardTiming::BeforeClose:
            return "beforeClose";
        case RewardTiming::AfterClose:
            return "afterClose";
        case RewardTiming::Never:
            return "never";
    }
    return "";
}
