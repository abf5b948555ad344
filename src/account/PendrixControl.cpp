/*
 * Lets the player choose a login when none is saved, carries that choice into the login body, and
 * runs account withdrawal. CoInit obtains the component and waits for Init, which opens the panel
 * and stores the chosen LoginInfo; OnSetLoginInfo later combines it with the saved id. With the
 * portal login switched on, both CoInit and OnSetLoginInfo step aside. Withdrawal is independent
 * of this and goes through a typed confirmation, a yes/no box and the account call before logging
 * out.
 */
#include "account/PendrixControl.h"

#include <utility>

#include "account/AccountLogout.h"
#include "account/data/LoginInfo.h"
#include "account/data/Screens.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/MiscSetting.h"
#include "core/SavedLogin.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/InputCheckBox.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace Game {

// The phrase quoted in the last line is what the player is told to type, so it must stay in step
// with RemoveCheckWord, which ProcessRemoveAccount passes beside it.
const char* PendrixControl::RemoveMessage() {
    return "게임을 탈퇴하는 경우 게임 재화 및 아이템 구매한 결제\n상품의 데이터, 구매 내역이 모두 삭제되어 "
           "복구가\n불가능합니다."
           "\n\n게임 탈퇴를 계속 진행 하시려면,\n하단에 “탈퇴합니다” 입력 후 확인 버튼을 눌러 주세요.";
}

PendrixControl* PendrixControl::Instance() {
    GameControl* control = GameControl::Instance();
    if (!control) return nullptr;
    return control->gameObject().GetOrAddComponent<PendrixControl>();
}

// Unlike Instance(), this adds no component, so filling a login body does not create one as a side
// effect.
PendrixControl* PendrixControl::Existing() {
    GameControl* control = GameControl::Existing();
    return control ? control->gameObject().GetComponent<PendrixControl>() : nullptr;
}

eng::Routine PendrixControl::CoInit(GameControl& /*control*/) {
    if (MiscSetting::Instance().CanNalvexLogin) co_return;
    co_yield eng::WaitSeconds{0.8f};
    PendrixControl* pendrix = Instance();
    if (!pendrix) co_return;
    eng::Routine init = pendrix->Init();
    // Yielding the routine makes CoInit wait until Init has ended, the player's choice included.
    co_yield std::move(init);
}

eng::Routine PendrixControl::Init() {
    // With a saved id no panel opens and LoginInfo is not set here, so the login body can rest on
    // the saved id.
    if (!SavedLogin::SavedID().empty()) co_return;
    // The flag is shared by the callback and the wait, so it outlives either one. The callback
    // sets it even when the controller has gone, or the wait would not end.
    auto chosen = std::make_shared<bool>(false);
    eng::Ref<PendrixControl> self(this);
    OpenScreen(PendrixLoginPanelScreen, {.onChosen = [self, chosen](const Game::LoginInfo& info) {
                   if (PendrixControl* pendrix = self.Get())
                       pendrix->LoginInfo = std::make_shared<Game::LoginInfo>(info);
                   *chosen = true;
               }});
    eng::WaitUntil made{[chosen] { return *chosen; }};
    co_yield made;
}

void PendrixControl::OnSetLoginInfo(Game::LoginInfo& info) {
    PendrixControl* pendrix = Existing();
    if (!pendrix || MiscSetting::Instance().CanNalvexLogin) return;
    // The saved id is the default. A Google or FBID choice below clears it, so that the body names
    // one identity only.
    info.AID = SavedLogin::SavedID();
    const auto& choice = pendrix->LoginInfo;
    if (!choice) return;
    // Google is tested first, so a choice holding both ids sends GoogleID alone. A GoogleID of
    // three characters or fewer fails HasGoogle() and lets FBID be used; a choice with neither
    // keeps the saved id.
    if (choice->HasGoogle()) {
        info.AID.clear();
        info.GoogleID = choice->GoogleID;
    } else if (choice->FBID && !choice->FBID->empty()) {
        info.AID.clear();
        info.FBID = choice->FBID;
        info.FBName = choice->FBName;
    }
}

void PendrixControl::ProcessRemoveAccount() {
    if (MiscSetting::Instance().GameArea != GameArea::Korea) return;
    InputCheckBox::ShowPanel(RemoveMessage(), RemoveCheckWord, [](bool confirmed) {
        if (!confirmed) return;
        MessageBoxControl::CheckMessage(
            LocalizationText::Get("UI_Account_Remove"), LocalizationText::Get("UI_Account_Remove_Warn"),
            [](MessageBoxControl::eMessageBoxResult answer) {
                if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
                // Looked up at this point and not captured earlier, because the client object may
                // have gone while the dialogs were open.
                GameControl* control = GameControl::Existing();
                if (!control || !control->AccountManager) return;
                ConnectionUI::Show("");
                control->AccountManager->LockSelfAccount([](bool success, const std::string& message) {
                    // Runs before the result is examined, so the display opened above is closed on
                    // refusal as well as on success.
                    ConnectionUI::Hide("");
                    if (!success) {
                        eng::log::Warning("account withdrawal refused ({})", message);
                        return;
                    }
                    auto* box = MessageBoxControl::ShowMessage(
                        LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get("UI_Account_LogoutMessage"),
                        [](MessageBoxControl::eMessageBoxResult) { LogOutAccount(); });
                    // Log-out normally waits for the player to close the message. Without a box
                    // that callback would not come, so log-out runs directly.
                    if (!box) LogOutAccount();
                });
            });
    });
}

} // namespace Game
