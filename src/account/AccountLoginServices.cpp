/*
 * Connects the login driver's four service interfaces to the edition controllers, the account
 * model and the platform managers. The classes keep no state: each call finds its target through
 * the GameControl argument or a static accessor, so a new account model is used from the next call
 * on. Login replies are converted from account records to plain summaries before the driver sees
 * them. InstallLoginServices must run before the driver looks these services up.
 */
#include "account/AccountLoginServices.h"

#include <nlohmann/json.hpp>

#include "account/AdModManager.h"
#include "account/AnalysisEventManager.h"
#include "account/FBHelper.h"
#include "account/LocalNotificationNew.h"
#include "account/MobileAdsControl.h"
#include "account/NalvexControl.h"
#include "account/PendrixControl.h"
#include "account/SocialControl.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "account/data/AccountSummary.h"
#include "account/data/LoginInfo.h"
#include "account/model/AccountManager.h"
#include "account/model/AccountModelLinks.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "net/http/HttpManager.h"
#include "net/http/WWWError.h"

namespace Game {

using nlohmann::ordered_json;

namespace {

// Sends a route whose reply the driver does not read.
void SendIgnored(GameControl& control, const char* route, ordered_json data) {
    // With no account model the request is dropped silently. Otherwise the empty reply handler
    // discards success and error alike.
    if (!control.AccountManager) return;
    control.AccountManager->HttpManager->Request(route, std::move(data),
                                                 [](std::shared_ptr<WWWError>, std::shared_ptr<ordered_json>) {});
}

// The co_return makes this a coroutine, so a caller that waits on the result gets a real routine
// that simply finishes.
eng::Routine EndAtOnce() {
    co_return;
}

} // namespace

eng::Routine AccountLoginControllers::CoInitLoginChoice(GameControl& control) {
    return PendrixControl::CoInit(control);
}

// The portal login step on the client object's portal controller (it ends at once with the switch off).
eng::Routine AccountLoginControllers::ProcessSDKLoginInfo(std::shared_ptr<LoginInfo> scratch) {
    NalvexControl* portal = NalvexControl::Current();
    // Both a missing portal controller and a switched-off portal login must still give the caller
    // a routine to wait on. The scratch record is moved only when the portal takes the step.
    if (!portal || !MiscSetting::Instance().CanNalvexLogin) return EndAtOnce();
    return portal->ProcessSDKLoginInfo(std::move(scratch));
}

std::optional<std::string> AccountLoginControllers::FBIDFromFBLogin() {
    return FBHelper::FBIDFromFBLogin();
}

std::optional<std::string> AccountLoginControllers::FBNameFromFBLogin() {
    return FBHelper::FBNameFromFBLogin();
}

void AccountLoginControllers::OnSetLoginInfo(LoginInfo& info) {
    // The controllers share one record by reference, so each sees what the earlier ones wrote. If
    // two set the same field, the later call wins; keep the order.
    PendrixControl::OnSetLoginInfo(info);
    NalvexControl::OnSetLoginInfo(info);
    SocialControl::OnSetLoginInfo(info);
}

void AccountLogin::Login(GameControl& control, const LoginInfo& info, LoginCallback callback) {
    AccountManager* account = control.AccountManager.get();
    // Without a model nothing is sent and the callback does not run, so a caller must not count on
    // an answer in this case.
    if (!account) {
        eng::log::Error("login: the client object has no account model");
        return;
    }
    account->Login(
        info, [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<AccountInfoList> list) {
            // Null and empty mean different things to the driver: a reply without a list leaves
            // this null, while a list with no accounts gives an empty one. Null entries are left
            // out, so three entries with one null become two summaries.
            std::shared_ptr<AccountList> accounts;
            if (list) {
                accounts = std::make_shared<AccountList>();
                for (const auto& entry : list->Accounts)
                    if (entry) accounts->push_back(AccountSummaryOf(*entry));
            }
            if (callback) callback(std::move(error), std::move(accounts));
        });
}

std::optional<LoginAccount::AccountSummary> AccountLogin::CurrentAccount(GameControl& control) {
    // The tests run from the outside in, since each pointer is reached through the one before it.
    if (!control.AccountManager || !control.AccountManager->AccountData || !control.AccountManager->AccountData->Info)
        return std::nullopt;
    const auto& data = *control.AccountManager->AccountData;
    AccountSummary summary = AccountSummaryOf(*data.Info);
    // AccountSummaryOf is given only Info, while the guild hangs on the account data, so this
    // field is filled in afterwards.
    summary.HasGuild = data.Guild != nullptr;
    return summary;
}

void AccountLogin::SetName(GameControl& control, const std::string& name, NameCallback callback) {
    // Without a model the name is not sent and the callback is dropped unrun.
    if (!control.AccountManager) return;
    control.AccountManager->SetName(name, std::move(callback));
}

void AccountPostLoginRequests::SendDeviceInfo(GameControl& control) {
    if (control.AccountManager) control.AccountManager->SendDeviceInfo();
}

// The two queries are independent: the schedule needs an account model, the advert query an advert
// manager. When that manager is absent the advert route is still sent, provided there is a model,
// but its reply is thrown away.
void AccountPostLoginRequests::QueryPostLoginSettings(GameControl& control) {
    // The schedule goes to the activity manager, which holds it for the activity screens.
    if (control.AccountManager) AccountModelLinks::Current().QueryActivitySettings(*control.AccountManager);
    // The advert record goes to the account model's advert manager, which keeps it for the advert panel.
    if (AdModManager* adverts = AdModManager::Current())
        adverts->QueryAdMobData({});
    else
        SendIgnored(control, "SdkHandler.QueryAdMob", ordered_json::object());
}

void AccountPostLoginRequests::QueryFirstFailGame(GameControl& control) {
    // Going through the links keeps the activity managers' types out of this code.
    if (control.AccountManager) AccountModelLinks::Current().QueryFirstFailGame(*control.AccountManager);
}

void AccountLoginPlatformStarts::InitAdverts() {
    AdModManager::Start();
    eng::log::Info("login: rewarded adverts started");
}

void AccountLoginPlatformStarts::LoginAnalytics(const LoginAccount::AccountSummary& account,
                                                const std::string& serverText) {
    // The events take their values from the summary passed in, not from the live model, so a level
    // gained after the summary was made is not in them.
    AnalysisEventManager::UserEvent(account.id, account.Name);
    AnalysisEventManager::LevelEvent(account.Level);
    AnalysisEventManager::ServerEvent(serverText);
}

void AccountLoginPlatformStarts::CreateAccountEvent() {
    AnalysisEventManager::CreateAccountEvent();
}

LocalNotificationNew* AccountLoginPlatformStarts::AddLocalNotification(eng::GameObject& clientObject) {
    return clientObject.AddComponent<LocalNotificationNew>();
}

MobileAdsControl* AccountLoginPlatformStarts::AddMobileAds(eng::GameObject& adsObject) {
    return adsObject.AddComponent<MobileAdsControl>();
}

void InstallLoginServices(ClientServices& services) {
    // Each object is stored under its interface type, which is the type a lookup must name; the
    // concrete class names stay in this folder.
    services.Set<LoginControllers>(std::make_shared<AccountLoginControllers>());
    services.Set<LoginAccount>(std::make_shared<AccountLogin>());
    services.Set<PostLoginRequests>(std::make_shared<AccountPostLoginRequests>());
    services.Set<LoginPlatformStarts>(std::make_shared<AccountLoginPlatformStarts>());
}

} // namespace Game
