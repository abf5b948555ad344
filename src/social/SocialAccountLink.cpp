#include "social/SocialAccountLink.h"

#include <string>
#include <utility>
#include <vector>

#include "account/FBHelper.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfoList.h"
#include "account/model/AccountManager.h"
#include "account/ui/AccountInfoListPanel.h"
#include "account/ui/LoginUIControl.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/SavedLogin.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "net/http/WWWError.h"
#include "stage/StageEntry.h"

namespace Game {

void SocialAccountLink::LoginAndBind(std::function<void(std::shared_ptr<AccountInfoList>)> onBound) {
    FBHelper* helper = FBHelper::Instance();
    GameControl* control = GameControl::Existing();
    if (!helper || !control) return;
    control->StartCoroutine(helper->Login(nullptr, [onBound = std::move(onBound)] {
        const std::string id = FBHelper::FBIDFromFBLogin().value_or(std::string());
        AccountManager* manager = GameControl::HeldAccountManager();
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
        if (list->Accounts.size() < 2) {
            MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                           LocalizationText::Get("UI_Account_BindOK"));
            if (onLinked) onLinked();
            return;
        }
        std::vector<AccountInfoListPanel::AccountInfo> accounts;
        for (const auto& account : list->Accounts)
            if (account) accounts.push_back(AccountInfoListPanel::SummaryOf(*account));
        AccountInfoListPanel::ShowPanel(std::move(accounts), [](const AccountInfoListPanel::AccountInfo& chosen) {
            AccountManager* current = GameControl::HeldAccountManager();
            const std::string currentId = current && current->AccountData ? current->AccountData->ID() : "";
            if (chosen.id != currentId) SavedLogin::SetSavedID(chosen.id);
            LoginUIControl::IsReEnter = true;
            ClientServices::Current().Get<StageEntry>().BackToLogin();
        });
    });
}

} // namespace Game
