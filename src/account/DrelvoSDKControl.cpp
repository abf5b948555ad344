/*
 * Drives sign-in, account change, role reports, quitting and sharing through the channel SDK's
 * events component. OnInit must create that component first; InitLogin then starts a login and
 * yields until a callback sets IsDrelvoLogin. A login that arrives while another stands sends the
 * game back to login, where the next InitLogin accepts the held user without asking the SDK again.
 * The SDK callbacks that need the controller hold it through eng::Ref and check it, so they do
 * nothing once it is gone.
 */
#include "account/DrelvoSDKControl.h"

#include <nlohmann/json.hpp>

#include "account/AnalysisEventManager.h"
#include "account/DrelvoSDKEvents.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/ChannelRoleInfo.h"
#include "account/data/DBInfo.h"
#include "account/data/LoginInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/MiscSetting.h"
#include "core/SavedLogin.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/LoginReturn.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/GccWarnings.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "guilds/data/GuildData.h"
#include "net/http/NetworkSetting.h"
#include "net/http/WWWManager.h"
#include "net/json/JsonSerializer.h"

namespace Game {

namespace {
// Instance fills this reference and OnDestroy empties it. Code that must not create a controller
// reads it directly instead of calling Instance.
eng::Ref<DrelvoSDKControl>& Held() {
    static eng::Ref<DrelvoSDKControl> held;
    return held;
}
bool IsEditor() {
    return eng::device::Services::Get().device().IsEditor();
}
} // namespace

// False in the editor, whatever the switch says. OnInit tests only for the editor, so the SDK
// component can be set up while this gate is closed.
bool DrelvoSDKControl::Active() {
    return !IsEditor() && MiscSetting::Instance().CanDrelvoLogin();
}

DrelvoSDKControl* DrelvoSDKControl::Instance() {
    if (DrelvoSDKControl* held = Held().Get()) return held;
    // A controller already in the scene is adopted before a new one is made, which avoids a second
    // instance.
    DrelvoSDKControl* found = eng::Engine::Current().FindObjectOfType<DrelvoSDKControl>(true);
    if (!found) {
        eng::GameObject* object = eng::GameObject::Create("DrelvoSDKControl");
        found = object->AddComponent<DrelvoSDKControl>();
        eng::Engine::Current().MakePersistent(object);
    }
    Held().Reset(found);
    return found;
}

void DrelvoSDKControl::OnDestroy() {
    // Only the held controller clears the reference; destroying another one must not drop the one
    // in use.
    if (Held().Get() == this) Held().Reset(nullptr);
}

std::string DrelvoSDKControl::ID() {
    return eng::StoredSettings::Instance().GetString(IDKey);
}
void DrelvoSDKControl::SetID(const std::string& id) {
    eng::StoredSettings::Instance().SetString(IDKey, id);
}

void DrelvoSDKControl::OnInit(std::function<void(bool)> completion) {
    if (IsEditor()) {
        if (completion) completion(true);
        return;
    }
    eng::GameObject* object = eng::GameObject::Create(DrelvoSDKEvents::ObjectName);
    eng::Engine::Current().MakePersistent(object);
    auto* events = object->AddComponent<Game::DrelvoSDKEvents>();
    DrelvoSDKEvents.Reset(events);
    events->InitAction = std::move(completion);
    eng::Ref<DrelvoSDKControl> self(this);
    events->PrintAction = [self](const std::string& text, bool clear) {
        if (DrelvoSDKControl* control = self.Get()) control->PrintMsg(text, clear);
    };
    // Init comes last, so that the stored reference and both actions are in place for whatever it
    // reports.
    events->Init();
}

// A coroutine keeps just the reference to control, not a copy, so the GameControl must outlive the
// routine.
eng::Routine DrelvoSDKControl::CoInitLogin(GameControl& control) {
    if (!Active()) co_return;
    DrelvoSDKControl* instance = Instance();
    co_yield instance->InitLogin(control);
}

// Clears the login flag, then takes one of three ways: a user held from a return to login is
// accepted at once, a requested account change goes to the SDK's change call, and otherwise a
// plain login starts. The flag must be cleared first, since DrelvoLogin does nothing while it is
// set.
eng::Routine DrelvoSDKControl::InitLogin(GameControl& control) {
    CanDrelvoLogin = true;
    IsDrelvoLogin = false;
    if (IsSDKBackToLogin && DrelvoUserInfo) {
        IsDrelvoLogin = true;
        // The flag serves one pass; with it cleared, the next InitLogin goes to the SDK again.
        IsSDKBackToLogin = false;
    } else if (control.IsSDKChangeAccount) {
        DrelvoChangeAccount(control);
    } else {
        DrelvoLogin();
    }
    // Yields until DrelvoLoginCallback gets a user with a non-empty id. A missing id shows a
    // message, and closing that starts the login again.
    while (!IsDrelvoLogin)
        co_yield nullptr;
}

void DrelvoSDKControl::DrelvoLogin() {
    // InitLogin opens this gate, so a call before it does nothing, and neither does one while a
    // login stands.
    if (!CanDrelvoLogin || IsDrelvoLogin) return;
    eng::log::Info("drelvo login... ");
    Game::DrelvoSDKEvents* events = DrelvoSDKEvents.Get();
    if (!events) {
        eng::log::Error("drelvo login: the SDK was not set up");
        return;
    }
    eng::Ref<DrelvoSDKControl> self(this);
    events->Login(
        [self](const DrelvoSDKUserInfo& user) {
            if (DrelvoSDKControl* c = self.Get()) c->DrelvoLoginCallback(user);
        },
        [self] {
            if (DrelvoSDKControl* c = self.Get()) c->DrelvoLogoutCallback();
        });
}

void DrelvoSDKControl::DrelvoChangeAccount(GameControl& control) {
    if (!CanDrelvoLogin) return;
    // The request is used up before the SDK is asked, so a later InitLogin does not repeat the
    // change unless it is set again.
    control.IsSDKChangeAccount = false;
    eng::log::Info("drelvo change account... ");
    Game::DrelvoSDKEvents* events = DrelvoSDKEvents.Get();
    if (!events) {
        eng::log::Error("drelvo change account: the SDK was not set up");
        return;
    }
    eng::Ref<DrelvoSDKControl> self(this);
    events->Change(
        [self](const DrelvoSDKUserInfo& user) {
            if (DrelvoSDKControl* c = self.Get()) c->DrelvoLoginCallback(user);
        },
        [self] {
            if (DrelvoSDKControl* c = self.Get()) c->DrelvoLogoutCallback();
        });
}

void DrelvoSDKControl::ReturnToLogin() {
    LoginReturn& login = ClientServices::Current().Get<LoginReturn>();
    login.SetLoginReEnter();
    login.BackToLogin();
}

void DrelvoSDKControl::DrelvoLoginCallback(const std::optional<DrelvoSDKUserInfo>& user) {
    // This must run before the user is replaced, since it asks whether an earlier login stood. On
    // a first login IsDrelvoLogin is false, the flag stays clear and InitLogin's wait simply ends.
    // On a second one both are set, so the game returns to login with the new user held.
    if (IsDrelvoLogin && DrelvoUserInfo) IsSDKBackToLogin = true;
    DrelvoUserInfo = user;
    if (!user || user->DrelvoID.empty()) {
        eng::Ref<DrelvoSDKControl> self(this);
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), "Drelvo ID == NULL",
                                       [self](MessageBoxControl::eMessageBoxResult) {
                                           if (DrelvoSDKControl* c = self.Get()) c->DrelvoLogin();
                                       });
        return;
    }
    IsDrelvoLogin = true;
    // A different channel user also drops the saved game login, so the previous user's id is not
    // carried over. The same user signing in again keeps it.
    if (ID() != user->DrelvoID) {
        SetID(user->DrelvoID);
        SavedLogin::SetSavedID("");
    }
    eng::log::Info("drelvo login success... {}", user->DrelvoID);
    // Done last, because the next InitLogin relies on the new user being stored already.
    if (IsSDKBackToLogin) ReturnToLogin();
}

void DrelvoSDKControl::DrelvoLogoutCallback() {
    // Unlike a second login, this does not set IsSDKBackToLogin. With that flag clear, the next
    // InitLogin asks the SDK for a login instead of reusing the held user.
    if (IsDrelvoLogin && DrelvoUserInfo) ReturnToLogin();
}

// Any link from the game control to the account may be null. Without an account the role fields
// keep their defaults, while the server, VIP and guild fields still get fallback values.
ChannelRoleInfo DrelvoSDKControl::MakeRoleInfo(const std::string& key) {
    ChannelRoleInfo info;
    GameControl* control = GameControl::Existing();
    AccountManager* account = control ? control->AccountManager.get() : nullptr;
    const AccountData* data = account ? account->AccountData.get() : nullptr;
    const AccountInfo* owner = data ? data->Info.get() : nullptr;
    if (owner) {
        info.RoleID = owner->CUID;
        info.RoleName = owner->Name;
        info.RoleLevel = std::to_string(owner->Level);
        info.Money = std::to_string(owner->Money);
        // The zone offset counts hours and is taken off as seconds: with an offset of 8,
        // 1700000000 becomes 1699971200. The cast makes the multiplication 64-bit.
        const std::int64_t created =
            owner->CreateTime.ToUnixSeconds() - static_cast<std::int64_t>(TimeHelper::TimeZoneUtcOffset()) * 3600;
        info.CreateTime = std::to_string(created);
    }
    const DBInfo* server = control ? control->SelectDBInfo.get() : nullptr;
    info.ServerID = server ? server->_id : "1";
    info.ServerName = server ? server->Name : "服务器001";
    // g++ 12 sees an overlap or an overflow in the inlined copy of the literal that cannot happen.
    ENG_GCC_IGNORE_STRING_BEGIN
    info.VIP = "1";
    ENG_GCC_IGNORE_END
    info.GuildName = data && data->Guild && !data->Guild->GuildName.empty() ? data->Guild->GuildName : "无帮派";
    info.LevelTime = WWWManager::ServerUtcTimestamp;
    info.Key = key;
    return info;
}

void DrelvoSDKControl::DrelvoSendRoleInfo(const std::string& key) {
    if (!Active()) return;
    // The record is built and logged before the component is looked up, so the log shows it even
    // when there is nothing to send it through.
    const ChannelRoleInfo info = MakeRoleInfo(key);
    eng::log::Info("SendRoleInfo: {}", JsonSerializer::SerializeToJson(info).dump());
    DrelvoSDKControl* control = Instance();
    if (Game::DrelvoSDKEvents* events = control ? control->DrelvoSDKEvents.Get() : nullptr)
        events->SendRoleInfo(info, [](bool) {});
}

void DrelvoSDKControl::OnAfterGameLogin() {
    if (!Active()) return;
    GameControl* control = GameControl::Existing();
    // A new account reports twice, createrole and then enterServer; a returning one reports
    // enterServer alone.
    if (control && control->IsNewAccount) DrelvoSendRoleInfo("createrole");
    DrelvoSendRoleInfo("enterServer");
    const AccountInfo* owner = control && control->AccountManager && control->AccountManager->AccountData
                                   ? control->AccountManager->AccountData->Info.get()
                                   : nullptr;
    // Missing data does not hold back the analysis events: the id and name fall back to empty text
    // and the level to 0.
    AnalysisEventManager::UserEvent(DrelvoUserInfo ? DrelvoUserInfo->DrelvoID : std::string(),
                                    owner ? owner->Name : std::string());
    AnalysisEventManager::LevelEvent(owner ? owner->Level : 0);
    AnalysisEventManager::ServerEvent(NetworkSetting::Instance().IP);
    StartCoroutine(GetCNVrid());
}

eng::Routine DrelvoSDKControl::GetCNVrid() {
    GameControl* control = GameControl::Existing();
    // Once the setting says the query was made, later logins end here.
    if (!control || !control->CustomSetting || control->CustomSetting->QueryCNVrid()) co_return;
    // The random wait of one to three seconds spreads out the requests of clients that log in
    // together.
    co_yield eng::WaitSeconds{eng::Random::Shared().Range(1.0f, 3.0f)};
    // Other code runs during the wait, so the control and its members are looked up and checked
    // again rather than trusted from before it.
    control = GameControl::Existing();
    if (!control || !control->AccountManager || !control->CustomSetting) co_return;
    control->AccountManager->GetCNVrid();
    control->CustomSetting->SetQueryCNVrid(true);
}

void DrelvoSDKControl::OnSetLoginInfo(LoginInfo& info) {
    if (!Active()) return;
    // Reads the held reference, so filling in login information never creates a controller.
    // Without a held user, info keeps the values it came with.
    DrelvoSDKControl* control = Held().Get();
    if (!control || !control->DrelvoUserInfo) return;
    info.DrelvoID = control->DrelvoUserInfo->DrelvoID;
    info.CNChannel = control->DrelvoUserInfo->Channel;
    info.CNChannelID = control->DrelvoUserInfo->ChannelID;
}

// True means the quit question was handed to the SDK and its answer comes later through a
// callback; false means nothing was asked, and the caller has to deal with quitting itself.
bool DrelvoSDKControl::DrelvoQuitGame() {
    if (!Active()) return false;
    DrelvoSDKControl* control = Instance();
    Game::DrelvoSDKEvents* events = control ? control->DrelvoSDKEvents.Get() : nullptr;
    if (!events) return false;
    // Declining sets the time scale to 1, whatever it was before the question.
    const auto resume = [] { eng::Time::SetTimeScale(1); };
    // The first callback receives a decision and acts on it. The second receives none, so it asks
    // with the game's own message box. Either way the outcome is Quit or resume.
    events->CallBackPressed(
        [resume](bool quit) {
            if (quit)
                eng::device::Services::Get().application().Quit(0);
            else
                resume();
        },
        [resume] {
            MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                            LocalizationText::Get("UI_MsgBox_ExitGame"),
                                            [resume](MessageBoxControl::eMessageBoxResult result) {
                                                if (result == MessageBoxControl::eMessageBoxResult::Yes)
                                                    eng::device::Services::Get().application().Quit(0);
                                                else
                                                    resume();
                                            });
        });
    return true;
}

namespace {
// Sharing needs a component whose Java object exists. Otherwise this gives null and the share
// calls do nothing; it never creates a controller.
Game::DrelvoSDKEvents* InitialisedEvents() {
    DrelvoSDKControl* control = Held().Get();
    Game::DrelvoSDKEvents* events = control ? control->DrelvoSDKEvents.Get() : nullptr;
    return events && events->SDKJavaObject ? events : nullptr;
}
} // namespace

void DrelvoSDKControl::ShareToQQ(const std::string& imagePath) {
    if (auto* events = InitialisedEvents()) events->ShareToQQ(imagePath);
}

void DrelvoSDKControl::ShareToWeChat(const std::string& imagePath, bool toTimeline) {
    if (auto* events = InitialisedEvents()) events->ShareToWeChat(imagePath, toTimeline);
}

void DrelvoSDKControl::ShareToWeibo(const std::string& imagePath) {
    if (auto* events = InitialisedEvents()) events->ShareToWeibo(imagePath);
}

// Messages pile up one per line until a call with clear: "a" then "b" shows two lines, and "c"
// with clear then shows "c" alone. Without a text element they are still collected, and the next
// call after one is set shows them all.
void DrelvoSDKControl::PrintMsg(const std::string& text, bool clear) {
    eng::log::Info("{}", text);
    if (clear) MessageStringBuilder.clear();
    MessageStringBuilder += text;
    MessageStringBuilder += '\n';
    if (eng::ui::Text* shown = MsgText.Get()) shown->text = MessageStringBuilder;
}

} // namespace Game
