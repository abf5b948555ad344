#pragma once

#include <string_view>

namespace Game {

// The application's page in the system settings, which the permission box's settings button opens. A client
// service (ClientServices); the account folder installs the permission helper's. Main thread only.
class SystemSettingsPage {
public:
    static constexpr std::string_view ServiceName = "SystemSettingsPage";
    class Default;

    virtual ~SystemSettingsPage() = default;
    virtual void Open() = 0;
};

// No platform page: nothing opens.
class SystemSettingsPage::Default final : public SystemSettingsPage {
public:
    void Open() override {}
};

} // namespace Game
