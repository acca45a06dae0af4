/*
 * Logs what GuardedCall caught; a null error means the thrown value was no std::exception.
 */
#include "engine/core/Event.h"

#include "engine/Log.h"

namespace engine::detail {

void ReportCallbackException(const char* where, const std::exception* error) {
    Log::Error(std::string("Exception in ") + where + ": " + (error ? error->what() : "unknown exception"));
}

} // namespace engine::detail
