/*
 * Drives a login from server choice to a client marked ready. CoInitLogin runs the login choice
 * and SDK steps, opens the server list and then waits, while callbacks carry the work: a confirmed
 * server sends a login, and LoginGameServerCallback retries, offers an account list or accepts the
 * account. The two sides meet in the account model, because the routine goes on once the current
 * account has a name. SavedLogin carries the chosen server and account id between steps, and the
 * services fetched from ClientServices must be in place before login runs.
 */
#include "core/client/GameControlLogin.h"

#include "account/FBHelper.h"
#include "account/FennockControl.h"
#include "account/LocalNotificationNew.h"
#include "account/MobileAdsControl.h"
#include "account/PendrixControl.h"
#include "account/data/DBInfo.h"
#include "account/data/LoginInfo.h"
#include "account/model/AccountManager.h"
#include "account/ui/AccountInfoListPanel.h"
#include "account/ui/BindAccountPanel.h"
#include "account/ui/FennockLoginPanel.h"
#include "account/ui/IosChinaLoginPanel.h"
#include "account/ui/LogoutPanel.h"
#include "account/ui/NalvexLoginPanel.h"
#include "account/ui/PendrixLoginPanel.h"
#include "account/ui/RemoveAccountLoginBox.h"
#include "account/ui/ServerSelectPanel.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/LoginDriver.h"
#include "core/MiscSetting.h"
#include "core/OpeningControl.h"
#include "core/SavedLogin.h"
#include "core/StartupRequests.h"
#include "core/TimeHelper.h"
#include "core/client/SplashSceneManager.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/InputBox.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "net/http/GameNetworkHelper.h"
#include "net/http/NetworkAccountLinks.h"
#include "net/http/NetworkSetting.h"
#include "net/http/WWWError.h"
#include "net/http/WWWManager.h"
#include "stage/ShowPanel.h"

namespace Game {

namespace {

// Handed to the name box; the name is not measured again before it goes to SetName.
constexpr int kNameLimit = 12;

// What the driver keeps between logins of a run; kept with the current client services, so a fresh set starts
// again with nothing started.
struct DriverState {
    // Outlives a single login, so logging in again with the same services does not initialise
    // adverts twice.
    bool advertsStarted = false;
};

// Returns a reference, so the login callback can both test the flag and set it.
bool& AdvertsStarted() {
    return ClientServices::Current().Own<DriverState>([] { return DriverState(); }).advertsStarted;
}

LoginControllers& Controllers() {
    return ClientServices::Current().Get<LoginControllers>();
}

LoginAccount& Account() {
    return ClientServices::Current().Get<LoginAccount>();
}

PostLoginRequests& Requests() {
    return ClientServices::Current().Get<PostLoginRequests>();
}

LoginPlatformStarts& Platform() {
    return ClientServices::Current().Get<LoginPlatformStarts>();
}

// For steps that cannot go on without the client object: they log the error here and return.
// Polled checks use GameControl::Existing() directly, so a missing object does not fill the log.
GameControl* Control() {
    GameControl* control = GameControl::Existing();
    if (!control) eng::log::Error("login: no client object");
    return control;
}

// The login driver's account for the request layer's error handling.
class LoginAccountLinks final : public NetworkAccountLinks {
public:
    // An account with an empty name counts as not named, which is the state of a new account
    // between its accepted login and its accepted name.
    bool HasNamedAccount() const override {
        GameControl* control = GameControl::Existing();
        if (!control) return false;
        auto account = Account().CurrentAccount(*control);
        return account && !account->Name.empty();
    }
    // "RemoveAccountError ": the owner took the account back.
    void ShowRemoveAccountPanel(const std::string& accountId) override { RemoveAccountLoginBox::ShowPanel(accountId); }
};

// This driver, with the request layer's global handlers.
class Driver final : public LoginDriver {
public:
    void InstallNetworkHandlers() override {
        if (WWWManager* manager = WWWManager::Instance()) GameNetworkHelper::Install(*manager);
    }
    eng::Routine CoInitLogin(GameControl& control) override { return GameControlLogin::CoInitLogin(control); }
};
} // namespace

// Sets the driver and account links itself. The controllers, account, request and platform
// services are only fetched by the login steps, so they must be set before those run.
void GameControlLogin::Install(ClientServices& services) {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<SplashSceneManager>();
    registry.Register<OpeningControl>();
    registry.Register<ServerSelectPanel>();
    registry.Register<AccountInfoListPanel>();
    registry.Register<PendrixLoginPanel>();
    registry.Register<PendrixControl>();
    registry.Register<FBHelper>();
    registry.Register<FennockControl>();
    registry.Register<FennockLoginPanel>();
    registry.Register<LogoutPanel>();
    registry.Register<BindAccountPanel>();
    registry.Register<RemoveAccountLoginBox>();
    registry.Register<IosChinaLoginPanel>();
    registry.Register<NalvexLoginPanel>();
    services.Set<LoginDriver>(std::make_shared<Driver>());
    services.Set<NetworkAccountLinks>(std::make_shared<LoginAccountLinks>());
    GameNetworkHelper::InstallSessionErrorBox(services);
}

// With a server named "East" and id "3" this gives "East(3)"; until a server has been chosen it
// gives the configured IP.
std::string GameControlLogin::ServerText() {
    GameControl* control = GameControl::Existing();
    if (control && control->SelectDBInfo) return control->SelectDBInfo->Name + "(" + control->SelectDBInfo->_id + ")";
    return NetworkSetting::Instance().IP;
}

std::vector<std::string> GameControlLogin::GetAllRandomNames() {
    return ShowPanel::GetAllRandomNames();
}

std::vector<std::string> GameControlLogin::PreRoleRandomNames() {
    return ShowPanel::PreRoleRandomNames();
}

// The Facebook fields are filled first, so OnSetLoginInfo sees them and has the last word on the
// whole struct, account id included.
void GameControlLogin::SetSocialID(LoginFields& info) {
    LoginControllers& controllers = Controllers();
    info.FBID = controllers.FBIDFromFBLogin();
    info.FBName = controllers.FBNameFromFBLogin();
    controllers.OnSetLoginInfo(info);
}

void GameControlLogin::SendLogin(const LoginFields& info) {
    GameControl* control = Control();
    if (!control) return;
    eng::log::Info("login: AccountHandler.Login on server {} with account \"{}\"", info.DBID, info.AID);
    Account().Login(*control, info, &GameControlLogin::LoginGameServerCallback);
}

void GameControlLogin::LoginGameServer() {
    eng::log::Info("login: server list (saved server \"{}\")", SavedLogin::SavedDBID());
    ServerSelectPanel::ShowPanel(SavedLogin::SavedDBID(), std::nullopt, [](const std::string& id) {
        // The confirmed server, as the list named it (a list of one is taken without highlighting anything).
        if (GameControl* control = GameControl::Existing();
            control && SavedLogin::SelectDBInfo && SavedLogin::SelectDBInfo->id == id) {
            // A new DBInfo replaces the old one and carries just the id and name. If the confirmed
            // id does not match the list's selection, the previous server stays in place.
            auto server = std::make_shared<DBInfo>();
            server->_id = id;
            server->Name = SavedLogin::SelectDBInfo->Name;
            control->SelectDBInfo = std::move(server);
        }
        // Must come before the fields are filled, since DBID is read back from the saved value.
        SavedLogin::SetSavedDBID(id);
        LoginFields info;
        info.DBID = SavedLogin::SavedDBID();
        info.AID = SavedLogin::SavedID();
        SetSocialID(info);
        SendLogin(info);
    });
}

// Takes one of three paths, tested in order: an error, a list of accounts to choose from, or an
// accepted login whose account is already in the account model.
void GameControlLogin::LoginGameServerCallback(std::shared_ptr<WWWError> error, std::shared_ptr<AccountList> accounts) {
    GameControl* control = Control();
    if (!control) return;
    if (error) {
        eng::log::Warning("login: refused ({}); the server list opens again", error->ToString());
        auto* box = MessageBoxControl::ShowMessage(
            LocalizationText::Get("UI_MsgBox_Confirm"), LocalizationText::Get("UI_MsgBox_NetError"),
            [](MessageBoxControl::eMessageBoxResult) { LoginGameServer(); }, true, false);
        // With no box there is no button to bring the player back, so the server list opens at
        // once; otherwise the login would stop here.
        if (!box) LoginGameServer();
        return;
    }
    if (accounts) {
        eng::log::Info("login: {} accounts to choose from", accounts->size());
        // The choice sends a second login whose reply comes back to this same callback.
        AccountInfoListPanel::ShowPanel(std::move(*accounts), [](const AccountSummary& chosen) {
            LoginFields info;
            info.AID = chosen.id;
            info.DBID = chosen.DBID;
            SetSocialID(info);
            // The login choice puts the saved (or an empty) account id into every request; here the player has
            // just picked an account, so its id and server go out, beside the social ids.
            info.AID = chosen.id;
            info.DBID = chosen.DBID;
            SendLogin(info);
        });
        return;
    }
    auto account = Account().CurrentAccount(*control);
    if (!account) {
        eng::log::Error("login: the reply was accepted but the account model holds no account");
        return;
    }
    SavedLogin::SetSavedID(account->id);
    eng::log::Info("login: account {} \"{}\" on server {}", account->id, account->Name, account->DBID);
    // Runs before the name is checked, so an account still waiting for a name gets its settings
    // too.
    Requests().QueryPostLoginSettings(*control);
    if (!AdvertsStarted()) {
        AdvertsStarted() = true;
        Platform().InitAdverts();
    }
    // An empty name marks a new account. Start-up stays waiting in CoInitLogin until the name box
    // has led to an accepted name.
    if (account->Name.empty()) {
        control->IsNewAccount = true;
        ProcessInputName();
    } else if (account->HasGuild) {
        Requests().GuildBossSetNextQueryTime();
    }
}

// Repeats until a name is accepted: each refusal shows a message whose callback opens the name box
// again.
void GameControlLogin::ProcessInputName() {
    eng::log::Info("login: asking the new account for a name");
    InputBox::ShowNoCancelInput(
        LocalizationText::Get("UI_InputBox"), "",
        [](const std::optional<std::string>& name) {
            GameControl* control = Control();
            if (!control) return;
            if (!name) {
                eng::log::Error("login: the name box closed without a name; login cannot continue");
                return;
            }
            // Success needs both no error and a name in the reply. Nothing here resumes start-up;
            // the wait in CoInitLogin notices the name in the account model.
            Account().SetName(*control, *name, [](std::shared_ptr<WWWError> error, std::optional<std::string> newName) {
                if (!error && newName) {
                    eng::log::Info("login: name \"{}\" accepted", *newName);
                    Platform().CreateAccountEvent();
                    return;
                }
                eng::log::Warning("login: name refused ({})", error ? error->ToString() : "no name in the reply");
                auto* box = MessageBoxControl::ShowMessage(
                    LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get("UI_NameDuplicate"),
                    [](MessageBoxControl::eMessageBoxResult) { ProcessInputName(); });
                // As with a refused login, a message box that could not be shown must not end the
                // retries.
                if (!box) ProcessInputName();
            });
        },
        GetAllRandomNames(), PreRoleRandomNames(), LocalizationText::Get("UI_InputBox_NameLimit"), false, kNameLimit,
        true);
}

// The order matters: the login choice and SDK steps finish before the server list opens, and the
// steps after the wait rely on a named account.
eng::Routine GameControlLogin::CoInitLogin(GameControl& control) {
    eng::log::Info("start-up: login");
    co_yield Controllers().CoInitLoginChoice(control);
    // Shared with the SDK step, which may run over several frames. LoginGameServer builds its own
    // fields and takes nothing from this object.
    auto scratch = std::make_shared<LoginFields>();
    co_yield Controllers().ProcessSDKLoginInfo(scratch);
    LoginGameServer();

    // Looks up the client object on each poll instead of capturing it, and keeps waiting while
    // there is no object, no account or an empty name. A new account therefore holds start-up here
    // for as long as the player takes to choose a name.
    eng::WaitUntil named{[] {
        GameControl* c = GameControl::Existing();
        if (!c) return false;
        auto account = Account().CurrentAccount(*c);
        return account && !account->Name.empty();
    }};
    co_yield named;
    // The dereference relies on the wait above having just seen an account. Copying it keeps the
    // later steps on the same values even if the model changes.
    const AccountSummary account = *Account().CurrentAccount(control);
    eng::log::Info("start-up: logged in as \"{}\"", account.Name);

    if (control.AccountManager)
        ClientServices::Current().Get<StartupRequests>().ReportLoginStep(*control.AccountManager,
                                                                         AccountManager::LoginStep::Logined);
    Platform().LoginAnalytics(account, ServerText());
    Requests().SendDeviceInfo(control);
    // Login can run again on the same client object, so the notification component is added only
    // when none is held.
    if (!control.LocalNotificationControl)
        control.LocalNotificationControl.Reset(Platform().AddLocalNotification(control.gameObject()));
    if (MiscSetting::Instance().UseEngineAD && !control.MobileAdsControl) {
        eng::GameObject* ads = eng::GameObject::Create(Game::MobileAdsControl::ObjectName);
        // Keeps the advert object alive across scene changes, as the client object goes on
        // referring to its reader.
        eng::Engine::Current().MakePersistent(ads);
        Game::MobileAdsControl* reader = Platform().AddMobileAds(*ads);
        // Without a reader the object would only pile up, one per login.
        if (reader)
            control.MobileAdsControl.Reset(reader);
        else
            eng::Destroy(ads);
    }
    if (eng::Engine::Current().ActiveSceneName() == "lobby") ConnectionUI::Hide("");
    Requests().QueryFirstFailGame(control);
    co_yield eng::WaitEndOfFrame{};
    // Set before GameReady, so code that waits for the flag finds the time of this login and not
    // the previous one.
    control.LastLoginTime = TimeHelper::NowTime();
    control.GameReady = true;
    eng::log::Info("start-up: game ready");
}

} // namespace Game
