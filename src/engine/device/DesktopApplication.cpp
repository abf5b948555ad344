/*
 * Supplies the browser step of OpenUrl, reached after its address check, as a log entry.
 */
#include "engine/device/DesktopApplication.h"

#include "engine/base/Log.h"

namespace eng::device {

void DesktopApplication::OpenInBrowser(const std::string& url) {
    log::Info("Open in the system browser: {}", url);
}

} // namespace eng::device
