/*
 * Forwards core's requests about the client object to one GameControl: the fixed one if the view
 * was given it, else the process's own. Plain queries use a lookup that may yield null and have an
 * answer for that case, while hosting a routine or changing the language asks for the instance.
 */
#include "core/client/GameControlView.h"

#include "account/model/AccountManager.h"
#include "core/CustomSetting.h"
#include "core/model/GameControl.h"
#include "engine/base/Log.h"

namespace Game {

GameControl* GameControlView::Existing() const {
    return fixed_ ? fixed_ : GameControl::Existing();
}

eng::Component* GameControlView::RoutineHost() {
    return fixed_ ? fixed_ : GameControl::Instance();
}

// Without a client object the answer is true, so code running that early is treated as being in
// login.
bool GameControlView::InLoginState() const {
    const GameControl* control = Existing();
    return !control || control->CurrentGameState() == GameControl::GameState::LoginState;
}

int GameControlView::NowLanguage() const {
    return GameControl::GetNowLanguage();
}

void GameControlView::ChangeLanguage(int language) {
    GameControl* control = fixed_ ? fixed_ : GameControl::Instance();
    if (!control) {
        eng::log::Error("no client object to change the language to {}", language);
        return;
    }
    // ChangeLanguage returns a routine, so the change may still be in progress when this call
    // returns.
    control->StartCoroutine(control->ChangeLanguage(language));
}

CustomSetting* GameControlView::LocalSettings() {
    GameControl* control = Existing();
    return control ? control->CustomSetting.get() : nullptr;
}

AccountManager* GameControlView::AccountModel() {
    GameControl* control = Existing();
    return control ? control->AccountManager.get() : nullptr;
}

StartupClient* GameControlView::Startup() {
    return Existing();
}

} // namespace Game
