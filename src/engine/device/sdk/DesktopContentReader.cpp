/*
 * Logs the address and column of each query at debug level, then answers none.
 */
#include "engine/device/sdk/DesktopContentReader.h"

#include "engine/base/Log.h"

namespace eng::device {

std::optional<std::string> DesktopContentReader::Query(const std::string& uri, const std::string& column) {
    log::Debug("Content {} column {}: no providers here", uri, column);
    return std::nullopt;
}

} // namespace eng::device
