#pragma once

#include "engine/device/sdk/Permissions.h"

namespace eng::device {

// The desktop has no run-time permissions, so nothing is withheld: every permission is held for good and a
// request is granted on the next frame. There is no settings page.
class DesktopPermissions final : public Permissions {
public:
    bool Has(const std::string& /*permission*/) override { return true; }
    bool HasForever(const std::string& /*permission*/) override { return true; }
    void Request(const std::string& permission, std::function<void(bool granted)> done) override;
    bool OpenAppSettings() override { return false; }
};

} // namespace eng::device
