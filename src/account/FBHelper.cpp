/*
 * Logs the player in to the social network and collects the id, name, friends and picture the SDK
 * answers with. Login runs as a chain: the routine waits for initialisation and starts the SDK
 * login, then LoginCallback stores the id, GetNameCallback stores the name and GetFriendCallback
 * fills FriendList, each started by the answer before it. The caller's two callbacks wait in
 * members along the way, so a component holds one pending pair. KoreaLogin keeps its callback
 * inside its own lambdas and leaves those members and the stored settings alone.
 */
#include "account/FBHelper.h"

#include <cmath>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Image.h"
#include "engine/device/Services.h"
#include "engine/device/sdk/SocialNetwork.h"
#include "engine/storage/StoredSettings.h"
#include "social/data/FriendDBData.h"

namespace Game {
namespace {

eng::device::SocialNetwork& Sdk() {
    return eng::device::Services::Get().socialNetwork();
}

// Tells an absent key from an empty value: a name that GetNameCallback stored as empty comes back
// as an empty string, not as none.
std::optional<std::string> Stored(const char* key) {
    auto& stored = eng::StoredSettings::Instance();
    if (!stored.HasKey(key)) return std::nullopt;
    return stored.GetString(key);
}

double Now() {
    return eng::Time::realtimeSinceStartup();
}

// The account's friend record of a social-network id, or none.
std::shared_ptr<FriendData> AccountFriend(const std::string& fbid) {
    GameControl* control = GameControl::Existing();
    if (!control || !control->AccountManager || !control->AccountManager->AccountData) return nullptr;
    for (const auto& entry : control->AccountManager->AccountData->Friends)
        if (entry && entry->FriendInfo && entry->FriendInfo->FBID == fbid) return entry;
    return nullptr;
}

} // namespace

FBHelper* FBHelper::Instance() {
    GameControl* control = GameControl::Instance();
    if (!control) return nullptr;
    return control->gameObject().GetOrAddComponent<FBHelper>();
}

std::optional<std::string> FBHelper::FBIDFromFBLogin() {
    return Stored(FBIDKey);
}

std::optional<std::string> FBHelper::FBNameFromFBLogin() {
    return Stored(FBNameKey);
}

void FBHelper::Init() {
    if (Sdk().IsInitialized()) {
        Sdk().ActivateApp();
        eng::log::Info("social network: app activated");
        return;
    }
    eng::log::Info("social network: initialising the SDK");
    // The SDK may answer after this component is gone, so the lambdas hold a Ref and drop the
    // answer when it gives null. The other SDK requests of this class that need the component do
    // the same.
    eng::Ref<FBHelper> self(this);
    Sdk().Init(
        [self](const std::string& error) {
            if (FBHelper* helper = self.Get()) helper->OnInitComplete(error);
        },
        [self](bool isGameShown) {
            if (FBHelper* helper = self.Get()) helper->OnHideEngine(isGameShown);
        });
}

void FBHelper::OnInitComplete(const std::string& error) {
    // The SDK's own state decides, not the error text, which serves only for the log line.
    if (Sdk().IsInitialized()) {
        Sdk().ActivateApp();
        eng::log::Info("social network: app activated; SDK initialised");
        return;
    }
    eng::log::Error("social network: the SDK failed to initialise ({})", error.empty() ? "no reason given" : error);
}

void FBHelper::OnHideEngine(bool isGameShown) {
    if (isGameShown)
        GameControl::ResumeGame();
    else
        GameControl::PauseGame();
}

void FBHelper::OnApplicationPause(bool paused) {
    if (paused) return;
    // Each return to the foreground reports the activation, or starts the initialisation again if
    // it has not succeeded yet.
    Init();
}

void FBHelper::ShowFailBox() {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get("UI_Friend_FBFail"));
}

eng::Routine FBHelper::Login(FriendListCallback friendListCallback, std::function<void()> idCallback) {
    ConnectionUI::Show("");
    if (!Sdk().IsInitialized()) {
        Init();
        int retries = 0;
        // Starting one second in the past makes the first pass call Init again at once. Later
        // passes do so just after 5 and 10 seconds; that third retry ends the loop after one more
        // half-second wait, so the player waits about 10.5 seconds at most.
        double nextRetry = Now() - 1.0;
        while (!Sdk().IsInitialized() && retries < InitRetries) {
            if (nextRetry < Now()) {
                Init();
                nextRetry = Now() + InitRetrySpacing;
                ++retries;
            }
            co_yield eng::WaitSeconds{0.5f};
        }
        if (!Sdk().IsInitialized()) {
            ConnectionUI::Hide("");
            ShowFailBox();
            if (idCallback) idCallback();
            co_return;
        }
    }
    // Kept in members because the answers come in separate callbacks. A second Login before the
    // first has ended replaces both.
    GetIDCallback = std::move(idCallback);
    LoadFriendCallback = std::move(friendListCallback);
    eng::Ref<FBHelper> self(this);
    // The routine ends once this request is made and does not wait for the answer, so its end does
    // not mean that the player is logged in; the callbacks tell that.
    Sdk().Login({ReadPermission}, [self](const std::string& error, const eng::device::SocialLogin& result) {
        if (FBHelper* helper = self.Get()) helper->LoginCallback(error, result);
    });
}

void FBHelper::LoginCallback(const std::string& error, const eng::device::SocialLogin& result) {
    ConnectionUI::Hide("");
    // An answer without an error can still lack a user id; it counts as a failure, so an empty id
    // is never stored.
    if (!error.empty() || result.cancelled || result.userId.empty()) {
        if (result.cancelled)
            eng::log::Error("social network: login cancelled");
        else
            eng::log::Error("social network: login failed ({})", error.empty() ? "no user id" : error);
        ShowFailBox();
        return;
    }
    // Stored before the profile is asked for, so the id is in place when the caller's callbacks
    // read it through FBIDFromFBLogin.
    eng::StoredSettings::Instance().SetString(FBIDKey, result.userId);
    // Each stage shows the connection display for its own request, and the answer's handler hides
    // it first, so the calls stay paired along the chain.
    ConnectionUI::Show("");
    eng::Ref<FBHelper> self(this);
    Sdk().FetchProfile([self](const std::string& e, const eng::device::SocialUser& profile) {
        if (FBHelper* helper = self.Get()) helper->GetNameCallback(e, profile);
    });
}

void FBHelper::GetNameCallback(const std::string& error, const eng::device::SocialUser& profile) {
    ConnectionUI::Hide("");
    // A profile without a name stores an empty name; the login still goes on.
    if (!error.empty() || profile.name.empty())
        eng::log::Warning("social network: the profile has no name ({}); an empty name is stored",
                          error.empty() ? "empty" : error);
    // The name is written even after an error; otherwise the name of an earlier user would stay
    // beside the new id.
    eng::StoredSettings::Instance().SetString(FBNameKey, error.empty() ? profile.name : std::string());
    if (GetIDCallback) {
        // Moved out and cleared before the call, so a callback that starts another Login does not
        // have its new callback wiped afterwards. GetFriendCallback treats its callback the same
        // way.
        auto callback = std::move(GetIDCallback);
        GetIDCallback = nullptr;
        callback();
    }
    // The friend walk starts here, so a friend-list callback is always answered (with an empty list at worst).
    if (!LoadFriendCallback) return;
    ConnectionUI::Show("");
    eng::Ref<FBHelper> self(this);
    Sdk().FetchFriends([self](const std::string& e, const std::vector<eng::device::SocialUser>& friends) {
        if (FBHelper* helper = self.Get()) helper->GetFriendCallback(e, friends);
    });
}

void FBHelper::GetFriendCallback(const std::string& error, const std::vector<eng::device::SocialUser>& friends) {
    ConnectionUI::Hide("");
    // Each walk collects anew, so logging in twice does not list a friend twice.
    FriendList.Friends.clear();
    if (!error.empty()) {
        eng::log::Warning("social network: the friend list could not be read ({}); it is empty", error);
    } else {
        for (const auto& user : friends) {
            // A friend the account already knows is listed through the account's own record, so
            // the id and name written below show up there too. An unknown one gets a fresh record
            // that belongs to this list alone.
            auto entry = AccountFriend(user.id);
            if (!entry) {
                entry = std::make_shared<FriendData>();
                entry->FriendInfo = std::make_shared<FriendInfo>();
            }
            entry->FriendInfo->FBID = user.id;
            entry->FriendInfo->FBName = user.name;
            FriendList.Friends.push_back(std::move(entry));
        }
    }
    if (LoadFriendCallback) {
        auto callback = std::move(LoadFriendCallback);
        LoadFriendCallback = nullptr;
        // The callback gets a reference to the member, which the next walk clears; a caller that
        // needs the list for longer has to copy it.
        callback(FriendList);
    }
}

eng::Routine FBHelper::KoreaLogin(IdNameCallback callback) {
    // In the editor the fixed test id and name are answered at once, without touching the SDK.
    if (eng::device::Services::Get().device().IsEditor()) {
        if (callback) callback(std::string(TestIDInEditor), std::string(TestNameInEditor));
        co_return;
    }
    ConnectionUI::Show("");
    if (!Sdk().IsInitialized()) {
        Init();
        const double start = Now();
        // Checked once per resumption. The elapsed time is rounded down, so 10.9 seconds counts as
        // 10 and the wait goes on; it gives up at 11.
        while (!Sdk().IsInitialized() && std::floor(Now() - start) <= KoreaInitWaitSeconds)
            co_yield nullptr;
    }
    if (!Sdk().IsInitialized()) {
        ConnectionUI::Hide("");
        ShowFailBox();
        if (callback) callback(std::nullopt, std::nullopt);
        co_return;
    }
    eng::Ref<FBHelper> self(this);
    Sdk().Login({ReadPermission}, [self, callback](const std::string& error, const eng::device::SocialLogin& result) {
        FBHelper* helper = self.Get();
        if (!helper) return;
        if (!error.empty() || result.cancelled || result.userId.empty()) {
            eng::log::Error("social network: login {}", result.cancelled ? "cancelled" : "failed");
            ConnectionUI::Hide("");
            helper->ShowFailBox();
            if (callback) callback(std::nullopt, std::nullopt);
            return;
        }
        const std::string id = result.userId;
        // This lambda does not need the component, so the caller is answered even if the helper
        // goes away in the meantime.
        Sdk().FetchProfile([callback, id](const std::string& e, const eng::device::SocialUser& profile) {
            ConnectionUI::Hide("");
            if (!e.empty() || profile.name.empty())
                eng::log::Warning("social network: the profile has no name ({})", e.empty() ? "empty" : e);
            // An id with an empty name is a successful login whose name could not be read; failure
            // is told by both values being none.
            if (callback) callback(id, e.empty() ? profile.name : std::string());
        });
    });
}

// The callback runs only for an answer without an error and with at least one person invited; an
// error is logged and not passed on.
void FBHelper::InviteFriend(std::function<void(int)> callback) {
    Sdk().Invite(LocalizationText::Get("UI_Friend_InviteMessage"), [callback = std::move(callback)](
                                                                       const std::string& error, const int& count) {
        eng::log::Info("social network: invite answered ({}; {} invited)", error.empty() ? "no error" : error, count);
        // No recipients: the player cancelled; the caller hears nothing.
        if (error.empty() && count > 0 && callback) callback(count);
    });
}

eng::Routine FBHelper::LoginGetData(std::function<void(const FriendDBData&)> callback) {
    // Runs at the end of the friend walk, when LoginCallback and GetNameCallback have already
    // stored the id and name it reads back.
    auto friendList = [callback = std::move(callback)](const FriendDataList& list) {
        FriendDBData data;
        data._id = FBIDFromFBLogin();
        data.FBName = FBNameFromFBLogin();
        data.Friends = list.GetInfoList();
        if (callback) callback(data);
    };
    eng::Routine login = Login(std::move(friendList), nullptr);
    // This covers the initialisation and the login request only; the data may reach the callback
    // after this routine has ended.
    co_yield std::move(login);
}

eng::Routine FBHelper::LoadFBPicture(std::string userId,
                                     std::function<void(std::shared_ptr<eng::device::Image>)> callback) {
    // Shared between the SDK's answer and the wait below, so the flag lives as long as either
    // still needs it.
    auto done = std::make_shared<bool>(false);
    Sdk().DownloadPicture(
        userId, PictureSize,
        [done, userId, callback = std::move(callback)](const std::string& error, const eng::device::Image& image) {
            *done = true;
            // The blank picture is made first and replaced on success, so the callback never gets
            // a null pointer.
            auto picture = std::make_shared<eng::device::Image>(PictureSize, PictureSize);
            if (!error.empty() || image.empty())
                eng::log::Warning("social network: no picture for {} ({})", userId, error.empty() ? "empty" : error);
            else
                *picture = image;
            if (callback) callback(std::move(picture));
        });
    eng::WaitUntil loaded{[done] { return *done; }};
    co_yield loaded;
}

void FBHelper::Logout() {
    auto& sdk = Sdk();
    // Only the SDK session ends here; the stored id and name stay and are still returned by
    // FBIDFromFBLogin and FBNameFromFBLogin.
    if (sdk.IsLoggedIn()) sdk.Logout();
}

} // namespace Game
