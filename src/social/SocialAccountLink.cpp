/*
 * Runs the social login, binds the resulting id to the account and lets the player choose when
 * that id belongs to several accounts. LoginAndBind does the login and the bind, and passes on a
 * list only when both succeed; LinkAccount builds the player-facing steps on top of it. Each stage
 * runs in the callback of the one before, so the account model is looked up again when it is
 * needed instead of being carried along.
 */
#include "social/SocialAccountLink.h"

#include <string>
#include <utility>
#include <vector>

#include "account/FBHelper.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfoList.h"
#include "account/data/AccountSummary.h"
#include "account/data/Screens.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/SavedLogin.h"
#include "core/model/GameControl.h"
#include "core/ui/LoginReturn.h"
#include "core/ui/MessageBoxControl.h"
#include "net/http/WWWError.h"
#include "stage/StageEntry.h"

namespace Game {

void SocialAccountLink::LoginAndBind(std::function<void(std::shared_ptr<AccountInfoList>)> onBound) {
    FBHelper* helper = FBHelper::Instance();
    GameControl* control = GameControl::Existing();
    if (!helper || !control) return;
    // The login runs as a coroutine of the client object, so it does not depend on the screen that
    // started it.
    control->StartCoroutine(helper->Login(nullptr, [onBound = std::move(onBound)] {
        const std::string id = FBHelper::FBIDFromFBLogin().value_or(std::string());
        AccountManager* manager = GameControl::HeldAccountManager();
        // A login without a recorded id ends here, as does one that finishes when no account model
        // is held.
        if (id.empty() || !manager) return;
        manager->BindFBID(id, FBHelper::FBNameFromFBLogin().value_or(std::string()),
                          [onBound](std::shared_ptr<WWWError> error, std::shared_ptr<AccountInfoList> list) {
                              if (error || !list) return;
                              if (onBound) onBound(std::move(list));
                          });
    }));
}

void SocialAccountLink::LinkAccount(std::function<void()> onLinked) {
    LoginAndBind([onLinked = std::move(onLinked)](std::shared_ptr<AccountInfoList> list) {
        // The list is not null here, as LoginAndBind drops that case. One account means that there
        // is nothing to choose between.
        if (list->Accounts.size() < 2) {
            MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                           LocalizationText::Get("UI_Account_BindOK"));
            if (onLinked) onLinked();
            return;
        }
        // Summaries are copied out for the screen, and null entries are left out.
        std::vector<LoginAccount::AccountSummary> accounts;
        for (const auto& account : list->Accounts)
            if (account) accounts.push_back(AccountSummaryOf(*account));
        OpenScreen(AccountInfoListPanelScreen,
                   {.accounts = std::move(accounts), .onChosen = [](const LoginAccount::AccountSummary& chosen) {
                        AccountManager* current = GameControl::HeldAccountManager();
                        // Without account data the current id is empty, so a chosen account with
                        // an id counts as another one and is saved.
                        const std::string currentId = current && current->AccountData ? current->AccountData->ID() : "";
                        if (chosen.id != currentId) SavedLogin::SetSavedID(chosen.id);
                        // The re-entry mark is set before the return starts, so that it is in
                        // place when the login scene comes up.
                        ClientServices::Current().Get<LoginReturn>().SetLoginReEnter();
                        ClientServices::Current().Get<StageEntry>().BackToLogin();
                    }});
    });
}

} // namespace Game
