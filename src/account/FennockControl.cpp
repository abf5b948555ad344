/*
 * Carries the edition's sign-in from the publisher SDK to the game's login, and sends reports to
 * the SDK through one static Java call helper. CoInit starts Init, which makes the callback proxy
 * and runs LoginSDK; that routine calls the SDK, polls UserID until a login callback fills it,
 * then asks the player to confirm. UserID is the shared state: while it is non-empty a user counts
 * as signed in, which opens the login reports, the guest check and OnSetLoginInfo.
 */
#include "account/FennockControl.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "account/FennockAndroidPluginCallback.h"
#include "account/data/LoginInfo.h"
#include "account/data/Screens.h"
#include "content/LocalizationText.h"
#include "core/MiscSetting.h"
#include "core/SavedLogin.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"

namespace Game {
namespace {

bool InEditor() {
    return eng::device::Services::Get().device().IsEditor();
}

bool OnAndroid() {
    return eng::device::Services::Get().device().IsAndroid();
}

} // namespace

FennockControl::FennockControl() = default;
// Defined here, where the proxy class is complete: the header only forward-declares it, and the
// unique_ptr member needs the full type to delete it.
FennockControl::~FennockControl() = default;

FennockControl* FennockControl::Instance() {
    GameControl* control = GameControl::Instance();
    if (!control) return nullptr;
    return control->gameObject().GetOrAddComponent<FennockControl>();
}

FennockControl* FennockControl::Existing() {
    GameControl* control = GameControl::Existing();
    return control ? control->gameObject().GetComponent<FennockControl>() : nullptr;
}

bool FennockControl::IsEdition() {
    return MiscSetting::Instance().CanFennockLogin();
}

bool FennockControl::IsFennockIAP() {
    if (InEditor()) return false;
    // Existing rather than Instance, so that asking the question never adds the component.
    FennockControl* control = Existing();
    return control && !control->UserID.empty();
}

// A manager object is constructed before the static call and released after it; when it cannot be
// made, the call is skipped. Callers get an empty value then and off Android, so a result must be
// tested for its type before use, as SDKIsGuestPlayer does.
eng::device::JavaValue FennockControl::CallSDK(const std::string& method, const eng::device::JavaArgs& args) {
    if (!OnAndroid()) return {};
    auto& java = eng::device::Services::Get().java();
    eng::device::JavaObject manager = java.Construct(SDKManagerClass, {});
    if (!manager) {
        eng::log::Warning("edition SDK: {} could not be made; {} is not called", SDKManagerClass, method);
        return {};
    }
    eng::device::JavaValue result = java.CallStatic(SDKManagerClass, method, args);
    java.Release(manager);
    return result;
}

eng::Routine FennockControl::CoInit(GameControl& /*control*/) {
    if (!IsEdition() || InEditor()) co_return;
    co_yield eng::WaitSeconds{0.8f};
    FennockControl* fennock = Instance();
    if (!fennock) co_return;
    eng::Routine init = fennock->Init();
    co_yield std::move(init);
}

eng::Routine FennockControl::Init() {
    eng::log::Info("Call java begin");
    // The proxy has to exist before LoginSDK runs, because SDKLogin hands it to Java to receive
    // the answers. The null test keeps the same proxy when Init runs again.
    if (OnAndroid() && !FennockAndroidPluginCallback)
        FennockAndroidPluginCallback = std::make_unique<Game::FennockAndroidPluginCallback>(*this);
    eng::Routine login = LoginSDK();
    co_yield std::move(login);
}

eng::Routine FennockControl::LoginSDK() {
    for (;;) {
        // A pending account change logs out of the SDK first, and the flag is lowered so that the
        // next pass does not repeat it. Logout also empties UserID, which makes the poll below
        // wait for a new answer.
        if (GameControl* control = GameControl::Existing(); control && control->IsSDKChangeAccount) {
            Logout();
            control->IsSDKChangeAccount = false;
        }
        co_yield nullptr;
        SDKLogin();
        // Only a filled UserID ends this wait. After a cancelled login it keeps polling while
        // LoginFail shows its box; No there starts another SDK login, and its success resumes the
        // routine here.
        while (UserID.empty())
            co_yield eng::WaitSeconds{0.1f};

        // Shared between this routine and the panel's callback, so it stays valid whichever of
        // them is dropped first. An empty optional means no answer yet, true a confirmed user,
        // false a wish for another account.
        auto answer = std::make_shared<std::optional<bool>>();
        OpenScreen(FennockLoginPanelScreen, {.userName = UserName, .onAnswer = [answer](bool ok) { *answer = ok; }});
        eng::WaitUntil answered{[answer] { return answer->has_value(); }};
        co_yield answered;
        if (**answer) {
            TrackLogin();
            co_return;
        }
        co_yield eng::WaitFrames{2};
        // The raised flag makes the next pass log out of the SDK before asking again. UserID is
        // emptied below as well; otherwise the poll would accept the refused user at once.
        if (GameControl* control = GameControl::Existing()) control->IsSDKChangeAccount = true;
        SavedLogin::SetSavedID("");
        UserID.clear();
    }
}

eng::Routine FennockControl::LoginFail() {
    co_yield eng::WaitFrames{2};
    GameControl* control = GameControl::Existing();
    // The box can outlive this component, so its callback holds a Ref and tests it before starting
    // the login again.
    eng::Ref<FennockControl> self(this);
    MessageBoxControl* box = MessageBoxControl::CheckMessage(
        LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get("UI_MsgBox_ExitGame"),
        [self](MessageBoxControl::eMessageBoxResult result) {
            // The stored box is dropped on either answer, before the game quits or the login
            // restarts.
            if (GameControl* c = GameControl::Existing()) c->QuitGameMsgBox.Reset();
            if (result == MessageBoxControl::eMessageBoxResult::Yes) {
                GameControl::DirectQuitGame();
                return;
            }
            if (FennockControl* fennock = self.Get()) fennock->SDKLogin();
        });
    if (control) control->QuitGameMsgBox.Reset(box);
}

void FennockControl::OnSetLoginInfo(LoginInfo& info) {
    FennockControl* control = Existing();
    // Without a signed-in SDK user the login info stays untouched, so the caller's own ids are
    // kept.
    if (!IsEdition() || !control || control->UserID.empty()) return;
    info.GoogleID = std::string();
    info.AID.clear();
    info.DrelvoID = control->UserID;
    info.Token = control->Token;
}

void FennockControl::Logout() {
    if (!IsEdition()) return;
    // Emptying UserID closes the signed-in gate at once. Token and UserName keep their old values
    // until the next login overwrites them.
    if (FennockControl* control = Existing()) control->UserID.clear();
    SDKLogout();
}

void FennockControl::OnLevelChange(int oldLevel, int newLevel) {
    if (!IsEdition()) return;
    FennockControl* control = Instance();
    if (!control) return;
    // Going from level 5 to 8 reports 6, 7 and 8; an equal or lower newLevel reports nothing.
    for (int level = oldLevel + 1; level <= newLevel; ++level)
        control->TrackLevelAchieved(level);
}

void FennockControl::TrackLevelAchieved(int level) {
    eng::log::Info("TrackLevelAchieved : {}", level);
    CallSDK("TrackLevelAchieved", {std::to_string(level)});
    eng::log::Info("TrackLevelAchieved Finish : {}", level);
}

void FennockControl::OnFirstEnterLobby() {
    if (IsEdition()) eng::log::Info("開始送");
}

bool FennockControl::IsGuestPlayerButton() {
    // The order matters: Java is asked only once a user is known to be signed in.
    return IsFennockIAP() && SDKIsGuestPlayer();
}

void FennockControl::OpenBindAccount() {
    eng::log::Info("OpenBindAccount");
    if (IsFennockIAP()) CallSDK("OpenBindPage");
    eng::log::Info("OpenBindAccount Finish");
}

void FennockControl::SDKOpenSDKPage() {
    if (IsEdition()) CallSDK("OpenSDKPage");
}

void FennockControl::TrackLogin() {
    if (IsFennockIAP()) CallSDK("TrackLogin");
}

void FennockControl::TrackCreateCharacter() {
    if (IsFennockIAP()) CallSDK("TrackCreateCharacter");
}

void FennockControl::FacebookShare(const std::string& uri, std::function<void(const std::string&)> completion) {
    // Stored before the call, so that an answer arriving during it finds its receiver. One
    // completion is held at a time, and a new share replaces the last.
    FacebookShareCallback = std::move(completion);
    CallSDK("FacebookShare", {uri});
}

void FennockControl::SDKLogin() {
    eng::device::JavaArgs args{std::string("Test")};
    // The proxy is the second argument and is left out when none was made.
    if (FennockAndroidPluginCallback) args.emplace_back(FennockAndroidPluginCallback->Proxy());
    CallSDK("Login", args);
    eng::log::Info("Call Login end ");
}

void FennockControl::SDKLogout() {
    CallSDK("Logout");
    eng::log::Info("Call java logout end ");
}

bool FennockControl::SDKIsGuestPlayer() {
    const eng::device::JavaValue value = CallSDK("IsGuestPlayer");
    const auto* guest = std::get_if<bool>(&value);
    // An empty or non-boolean answer counts as not a guest.
    return guest && *guest;
}

void FennockControl::onLoginSuccess(const std::string& accessToken, const std::string& userId,
                                    const std::string& userName) {
    // The token is kept for the login request only; it never goes to the log.
    eng::log::Info("PluginCallback    userId: {} {}", userId, userName);
    // Filling UserID is what lets LoginSDK go on. UserName and Token are set in the same call, so
    // the routine, on the same thread, sees all three together.
    UserID = userId;
    UserName = userName;
    Token = accessToken;
}

void FennockControl::onLoginCancel() {
    StartCoroutine(LoginFail());
}

void FennockControl::onFacebookResult(const std::string& error) {
    if (FacebookShareCallback) FacebookShareCallback(error);
}

void FennockControl::onLog(const std::string& message) {
    eng::log::Info("Fennock SDK Log :{}", message);
}

void FennockControl::onLoginSuccessIOS(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Splits at each comma and keeps empty pieces. The last piece is pushed before the break, so
    // parts has at least one entry, even for an empty text, and parts[0] is valid. "u7,t9" sets
    // UserID to u7 and Token to t9 and leaves UserName as it was.
    for (;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    UserID = parts[0];
    if (parts.size() >= 2) Token = parts[1];
    if (parts.size() >= 3) UserName = parts[2];
    eng::log::Info("PluginCallback iOS    userId: {}", UserID);
}

} // namespace Game
