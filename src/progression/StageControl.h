#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

class LoadLevelInfo;

// The scene-change driver on the client object. So far only the level being loaded or played, the helper rule
// and the question whether to return to the lobby.
class StageControl : public eng::Component {
public:
    std::shared_ptr<LoadLevelInfo> CurrentLevelInfo;

    // Leaves the battle for the lobby. Default: logged only (the scene change lands with stage progression).
    static inline std::function<void()> BackLobby;

    // True when there is no current level, its role list has fewer than two entries, it is a fight against
    // stored teams, or it forbids changing the helper and the account owns fewer than three roles.
    bool IsNoChangeHelper() const;
    // Asks "UI_MsgBox_BackToLobby" (title "UI_MsgBox_Confirm") with Yes and No; Yes returns to the lobby.
    void ProcessAskBackLobby(const std::string& inText);
    // Runs BackLobby.
    static void GoBackLobby();

    std::string_view TypeName() const override { return "StageControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(StageControl)

} // namespace Game
