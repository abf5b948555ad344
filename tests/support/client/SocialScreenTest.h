#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/ServicesOverride.h"
#include "engine/device/sdk/FakeSocialNetwork.h"
#include "support/client/ScreenTest.h"

namespace gc_test {

// What the social network answers in a test: the user who logs in, the user's friends, how many people the
// invite dialog reports invited, and the errors of the login and the invite dialog (empty: success).
struct SocialNetworkScript {
    std::string userId = "social-user";
    std::string userName = "Player";
    std::vector<std::pair<std::string, std::string>> friends; // id, name
    int invitedCount = 1;
    std::string loginError;
    std::string inviteError;
};

// The engine's scriptable social network in place of the desktop one while it lives (made after the test's
// engine, so its answers arrive on the test's frames).
class FakeSocialNetworkScope {
public:
    FakeSocialNetworkScope() { override_.services().SetSocialNetwork(social); }

    void Script(const SocialNetworkScript& script) {
        auto& fake = social->script;
        fake.login = {script.userId, "token", false};
        fake.profile = {script.userId, script.userName, ""};
        fake.friends.clear();
        for (const auto& [id, name] : script.friends)
            fake.friends.push_back({id, name, ""});
        fake.invitedCount = script.invitedCount;
        fake.loginError = script.loginError;
        fake.inviteError = script.inviteError;
    }

    std::shared_ptr<eng::device::FakeSocialNetwork> social = std::make_shared<eng::device::FakeSocialNetwork>();

private:
    eng::device::ServicesOverride override_;
};

// A screen test (ScreenTestOn) with the scripted social network.
template <class Base> class SocialScreenTestOn : public ScreenTestOn<Base> {
protected:
    void Script(const SocialNetworkScript& script) { socialNetwork.Script(script); }
    FakeSocialNetworkScope socialNetwork;
};

using SocialScreenTest = SocialScreenTestOn<ClientTest>;

} // namespace gc_test
