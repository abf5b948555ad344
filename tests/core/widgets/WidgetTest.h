#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../ui/UiToolkitTest.h"
#include "core/BaseBitData.h"
#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "core/client/CoreRegistration.h"
#include "core/ui/LanguageSelectPanel.h"
#include "core/widgets/WidgetServices.h"
#include "engine/assets/EngineComponents.h"
#include "engine/device/FakeApplication.h"
#include "engine/device/FakeDevice.h"
#include "engine/device/ServicesOverride.h"
#include "engine/storage/StoredSettings.h"
#include "support/client/FakeAccountView.h"

namespace widget_test {

// The toolkit scene (main canvas with its registry and an event system) with in-memory stored settings, fake
// device services, every widget seam at its default and a switch manager whose switch text the test sets.
class WidgetTest : public ui_toolkit_test::UiToolkitTest {
protected:
    WidgetTest() {
        Game::ClientServices::Current().Set<Game::AccountView>(account);
        eng::RegisterEngineComponents();
        Game::RegisterCoreComponents();
        device = std::make_shared<eng::device::FakeDevice>();
        application = std::make_shared<eng::device::FakeApplication>();
        services.services().SetDevice(device);
        services.services().SetApplication(application);
    }
    ~WidgetTest() override { engine.reset(); }

    // Turns on the switches with these ids.
    void SetSwitches(const std::vector<int>& ids) {
        Game::BaseBitData bits;
        for (int id : ids)
            bits.SetIndex(id);
        switchText = bits.BitString();
    }

    eng::StoredSettings::Scope stored;
    eng::device::ServicesOverride services;
    std::shared_ptr<eng::device::FakeDevice> device;
    std::shared_ptr<eng::device::FakeApplication> application;
    // The account whose switches the test sets.
    std::shared_ptr<gc_test::FakeAccountView> account = std::make_shared<gc_test::FakeAccountView>();
    std::optional<std::string>& switchText = account->switchText;
};

} // namespace widget_test
