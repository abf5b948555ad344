#pragma once

#include <functional>
#include <memory>

namespace Game {

class AccountInfoList;

// Linking the account to the social network from a screen of the lobby: the social login on the client object,
// then binding the recorded id and name to the account. A bind error or a missing account list ends the flow
// without a message. Main thread only.
class SocialAccountLink {
public:
    SocialAccountLink() = delete;

    // Logs in (nothing without a client object), then binds a recorded id that is not empty; `onBound` gets the
    // accounts the id is bound to.
    static void LoginAndBind(std::function<void(std::shared_ptr<AccountInfoList>)> onBound);
    // LoginAndBind, then: with fewer than two accounts the bind-done box and `onLinked`; with more the
    // account-choice list, after which a chosen other account becomes the saved one and the game returns to the
    // login scene as a re-entry whatever was chosen.
    static void LinkAccount(std::function<void()> onLinked);
};

} // namespace Game
