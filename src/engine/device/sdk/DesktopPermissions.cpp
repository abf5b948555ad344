/*
 * Grants each request through the main-thread queue, so the callback runs after Request has
 * returned, as it would with a prompt the player has to answer.
 */
#include "engine/device/sdk/DesktopPermissions.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/device/Services.h"

namespace eng::device {

void DesktopPermissions::Request(const std::string& permission, std::function<void(bool granted)> done) {
    log::Info("Permission {} requested: granted (no run-time permissions here)", permission);
    if (done) Services::Get().mainThread().Post([done = std::move(done)] { done(true); });
}

} // namespace eng::device
