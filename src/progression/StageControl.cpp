#include "progression/StageControl.h"

#include "content/LocalizationText.h"
#include "core/GameControl.h"
#include "core/GameStateServices.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "progression/LoadLevelInfo.h"

namespace Game {

bool StageControl::IsNoChangeHelper() const {
    const LoadLevelInfo* info = CurrentLevelInfo.get();
    if (!info || info->Roles.size() < 2 || info->IsAIPVP) return true;
    if (!info->SceneNoChangeHelper) return false;
    GameControl* control = GameControl::Existing();
    const int owned = control && control->AccountManager
                          ? GameStateServices::Current().OwnedRoleCount(*control->AccountManager)
                          : 0;
    return owned < 3;
}

void StageControl::ProcessAskBackLobby(const std::string& /*inText*/) {
    MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                    LocalizationText::Get("UI_MsgBox_BackToLobby"),
                                    [](MessageBoxControl::eMessageBoxResult answer) {
                                        if (answer == MessageBoxControl::eMessageBoxResult::Yes) GoBackLobby();
                                    });
}

void StageControl::GoBackLobby() {
    if (BackLobby)
        BackLobby();
    else
        eng::log::Info("back to the lobby asked for; no scene change is installed");
}

} // namespace Game
