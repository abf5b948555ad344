#pragma once

#include <memory>
#include <string>

#include "account/EditionKeySetting.h"
#include "account/SignInFixture.h"
#include "core/MiscSetting.h"
#include "devserver/PortalStub.h"
#include "engine/device/sdk/FakeCredentialStore.h"
#include "support/client/FakeSettings.h"

namespace account_test {

// The sign-in fixture with a loopback portal stub standing in for every portal host, test client credentials in
// the edition keys, the portal switch on, and a protected credential store in memory.
class PortalTest : public SignInTest {
protected:
    static constexpr const char* ClientId = "test-client-id-0123456789";
    static constexpr const char* ClientSecret = "test-client-secret-9876543210";

    PortalTest() {
        started = portal.Start();
        keys = std::make_shared<Game::EditionKeySetting>();
        keys->PortalDevHost = portal.Host();
        keys->PortalStageHost = portal.Host();
        keys->PortalOfficialHost = portal.Host();
        keys->PortalDevClientID = ClientId;
        keys->PortalDevClientSecret = ClientSecret;
        keys->PortalGameSlug = "demo-game";
        gc_test::UseSetting<Game::EditionKeySetting>(keys);
        portal.RequireClient(ClientId, ClientSecret);
        Game::MiscSetting::Instance().CanNalvexLogin = true;
        credentials = std::make_shared<eng::device::FakeCredentialStore>();
        services.services().SetCredentials(credentials);
    }
    ~PortalTest() override {
        engine.reset();
        portal.Stop();
    }

    devserver::PortalStub portal;
    bool started = false;
    std::shared_ptr<Game::EditionKeySetting> keys;
    std::shared_ptr<eng::device::FakeCredentialStore> credentials;
};

} // namespace account_test
