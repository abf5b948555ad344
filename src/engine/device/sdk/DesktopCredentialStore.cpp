/*
 * Refuses each credential, logging its key but not its value, and answers false.
 */
#include "engine/device/sdk/DesktopCredentialStore.h"

#include "engine/base/Log.h"

namespace eng::device {

bool DesktopCredentialStore::Set(const std::string& key, const std::string& /*value*/) {
    log::Info("Credential {} not kept: no protected store here", key);
    return false;
}

} // namespace eng::device
