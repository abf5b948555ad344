/*
 * Runs the login scene once with a portal user already on the device, and checks that the portal
 * step finishes without any input. The id and token it obtained must then reach the game login
 * body, and the token must not appear in the log. Hosts, password and user name are stored in the
 * constructor, so they are in place before the scene opens the step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/EditionKeySetting.h"
#include "account/LoginRoadFixture.h"
#include "account/NalvexControl.h"
#include "core/MiscSetting.h"
#include "devserver/PortalStub.h"
#include "engine/base/Log.h"
#include "engine/device/sdk/FakeCredentialStore.h"
#include "engine/storage/StoredSettings.h"
#include "support/client/FakeSettings.h"

namespace {

// The portal edition's login road against the devserver, whose demo portal stands in for every portal host; the
// device holds the demo portal user and its password.
class PortalLoginRoadTest : public login_road_test::LoginRoadTest {
protected:
    PortalLoginRoadTest() {
        Game::MiscSetting::Instance().CanNalvexLogin = true;
        auto keys = std::make_shared<Game::EditionKeySetting>();
        keys->PortalDevHost = "http://" + server.Address();
        keys->PortalOfficialHost = keys->PortalDevHost;
        gc_test::UseSetting<Game::EditionKeySetting>(keys);
        auto credentials = std::make_shared<eng::device::FakeCredentialStore>();
        // The password goes to the credential store and the name to the plain settings; the
        // automatic login needs both.
        credentials->Set(Game::NalvexControl::PasswordCredentialKey, devserver::PortalStub::DemoPassword);
        services.services().SetCredentials(credentials);
        eng::StoredSettings::Instance().SetString(Game::NalvexControl::UserNameKey, devserver::PortalStub::DemoUser);
    }
};

TEST_F(PortalLoginRoadTest, TheStoredPortalUserLogsInByItselfAndTheGameLoginCarriesThePortalUser) {
    ASSERT_TRUE(started);
    eng::log::Capture capture;
    EnterLoginScene();
    ASSERT_TRUE(Run(&Ready));
    Game::NalvexControl* portal = Game::GameControl::Existing()->NalvexControl();
    ASSERT_TRUE(portal);
    EXPECT_TRUE(portal->isFinish);
    EXPECT_TRUE(
        capture.Contains(eng::log::Level::Info, "取得Nalvex ID:" + std::to_string(devserver::PortalStub::DemoUserId)));
    Game::LoginInfo body;
    // A fresh body, so both values can only come from the finished portal step.
    Game::GameControlLogin::SetSocialID(body);
    EXPECT_EQ(body.DrelvoID, std::optional<std::string>(std::to_string(devserver::PortalStub::DemoUserId)));
    ASSERT_TRUE(body.Token);
    // An empty token would be found at position 0 of every message and make the loop below
    // meaningless.
    EXPECT_FALSE(body.Token->empty());
    for (const auto& entry : capture.Entries())
        EXPECT_EQ(entry.message.find(*body.Token), std::string::npos) << "logged: " << entry.message;
}

} // namespace
