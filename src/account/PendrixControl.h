#pragma once

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Game {

class GameControl;
class LoginInfo;

// The login choice of every edition but the portal one: when no account id is saved, the player chooses the
// platform sign-in, the social network or a guest account (PendrixLoginPanel) before the server list opens, and
// the choice goes into every login request of this process. Also the account withdrawal of the Korea area.
// A component on the client object's scene object. Main thread only.
class PendrixControl final : public eng::Component {
public:
    // The word the player types to confirm the withdrawal.
    static constexpr const char* RemoveCheckWord = "탈퇴합니다";
    static const char* RemoveMessage();

    // The component on the client object's scene object, added on first use; null without an engine.
    static PendrixControl* Instance();
    // The component when it exists; never makes one.
    static PendrixControl* Existing();

    // The login road's first step: nothing in the portal edition; else waits 0.8 s and runs Init.
    static eng::Routine CoInit(GameControl& control);
    // With a saved account id ends at once (an earlier choice stays); else opens the choice panel and waits.
    eng::Routine Init();

    // Puts the saved account id and the choice of this process into the login request.
    static void OnSetLoginInfo(Game::LoginInfo& info);

    // Korea area only: typed confirmation, warning, the server-side lock of the own account, then logout.
    static void ProcessRemoveAccount();

    // The last choice of this process; none until one was made.
    std::shared_ptr<Game::LoginInfo> LoginInfo;

    bool WantsUpdate() const override { return false; }
    std::string_view TypeName() const override { return "PendrixControl"; }
};

ENG_REGISTER_COMPONENT(PendrixControl)

} // namespace Game
