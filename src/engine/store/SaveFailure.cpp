/*
 * Maps common disk and permission errors to fixed phrases and words the rest from the error's own
 * message.
 */
#include "engine/store/SaveFailure.h"

#include <cctype>
#include <cerrno>

namespace engine {

std::string SaveFailureReason(std::error_code error) {
    // The numbers below are errno values. In another category the same number could mean something
    // else.
    if (error.category() == std::system_category() || error.category() == std::generic_category()) {
        switch (error.value()) {
            case ENOSPC:
            case EDQUOT:
                return "the disk is full";
            case EROFS:
                return "the folder is read-only";
            case EACCES:
            case EPERM:
                return "the folder may not be written to";
            default:
                break;
        }
    }
    std::string reason = error.message();
    if (!reason.empty()) {
        // tolower is undefined for a negative char, hence the cast.
        reason.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(reason.front())));
    }
    return reason;
}

}  // namespace engine
