/*
 * Binds the current account to a Google or Facebook id and shows which of the two it has. Both
 * buttons follow the same path: sign in with the service, send the id to AccountManager, report
 * the result in a message box and refresh the marks. The steps are asynchronous, so each callback
 * looks up the account manager or the panel again instead of keeping a pointer. The connecting
 * overlay must be hidden on each path that follows its showing.
 */
#include "account/ui/BindAccountPanel.h"

#include <optional>
#include <string>

#include "account/FBHelper.h"
#include "account/GoogleSignInControl.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "account/data/SocialInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/ui/Listen.h"

namespace Game {
namespace {

// Null while no GameControl exists; callers treat that as having no account.
AccountManager* Account() {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountManager.get() : nullptr;
}

// Walks from the manager to the social record and gives null as soon as a link is missing, so
// Refresh has a single case to test.
std::shared_ptr<SocialInfo> AccountSocialInfo() {
    AccountManager* account = Account();
    if (!account || !account->AccountData || !account->AccountData->Info) return nullptr;
    return account->AccountData->Info->SocialInfo;
}

void Message(const char* key) {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get(key));
}

void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* g = object.Get()) g->SetActive(shown);
}

void SetInteractable(const eng::Ref<eng::ui::Button>& button, bool on) {
    if (eng::ui::Button* b = button.Get()) b->interactable = on;
}

} // namespace

void BindAccountPanel::OnAwake() {
    Listen(GoogleBindButton, &BindAccountPanel::OnGoogle);
    Listen(FacebookBindButton, &BindAccountPanel::OnFacebook);
    Refresh();
}

void BindAccountPanel::ShowPanel() {
    // OnAwake refreshes too, but this call also covers a panel that is already awake when it is
    // opened again.
    Open(PanelCanvas::Main, [](BindAccountPanel& panel) { panel.Refresh(); });
}

void BindAccountPanel::Refresh() {
    auto social = AccountSocialInfo();
    SetShown(FacebookBinded, social && !social->FBID.empty());
    SetShown(GoogleBinded, social && !social->GoogleID.empty());
    // Without an account nothing can be bound either.
    const bool canBind = social && !social->HasBind();
    SetInteractable(FacebookBindButton, canBind);
    SetInteractable(GoogleBindButton, canBind);
}

void BindAccountPanel::OnGoogle() {
    ConnectionUI::Show("");
    eng::Ref<BindAccountPanel> self(this);
    GoogleSignInControl::SignIn([self](std::optional<std::string> error, std::optional<std::string> userId) {
        // Looked up after the sign-in, because the account manager may have changed or gone while
        // the player was away.
        AccountManager* account = Account();
        if (error || !userId || !account) {
            // This path ends here, so it takes down the overlay itself; otherwise the overlay
            // stays up until the binding answers.
            ConnectionUI::Hide("");
            // "no account" is logged whenever the sign-in gave no error text, which includes a
            // missing user id.
            eng::log::Warning("account binding: platform sign-in failed ({})", error.value_or("no account"));
            return;
        }
        account->BindGoogleID(*userId, [self](std::shared_ptr<WWWError> bindError) {
            ConnectionUI::Hide("");
            if (bindError) {
                Message("UI_Account_DuplicateGoogleBind");
                return;
            }
            Message("UI_Account_BindOK");
            // The message appears even if the panel has been destroyed; only the refresh needs it.
            if (BindAccountPanel* panel = self.Get()) panel->Refresh();
        });
    });
}

void BindAccountPanel::OnFacebook() {
    FBHelper* helper = FBHelper::Instance();
    if (!helper) return;
    eng::Ref<BindAccountPanel> self(this);
    // The coroutine runs on the helper, not on this panel, so the login does not depend on the
    // panel staying alive.
    helper->StartCoroutine(helper->KoreaLogin([self](std::optional<std::string> id, std::optional<std::string> name) {
        // No id: the social-network login has shown its own failure box.
        if (!id || id->empty()) return;
        AccountManager* account = Account();
        if (!account) return;
        // Shown only now, unlike in OnGoogle: the overlay covers the binding request and not the
        // login before it.
        ConnectionUI::Show("");
        // A login without a name still binds, with an empty name; the account list in the answer
        // is not used.
        account->BindFBID(*id, name.value_or(std::string()),
                          [self](std::shared_ptr<WWWError> bindError, std::shared_ptr<AccountInfoList>) {
                              ConnectionUI::Hide("");
                              if (bindError) {
                                  Message("UI_Account_DuplicateFBBind");
                                  return;
                              }
                              Message("UI_Account_BindOK");
                              if (BindAccountPanel* panel = self.Get()) panel->Refresh();
                          });
    }));
}

ENG_RECORD_DEFINE(BindAccountPanel, ENG_LISTED_FIELDS(GC_BIND_ACCOUNT_PANEL_FIELDS))

} // namespace Game
