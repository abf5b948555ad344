#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/device/JavaBridge.h"
#include "engine/routine/Routine.h"

namespace Game {

class FennockAndroidPluginCallback;
class GameControl;
class LoginInfo;

// The bridge to the South Asia edition's publisher SDK (a Java manager class on Android): SDK sign-in with a
// confirmation panel, logout, level, login and character-creation reports, the guest check, the bind and SDK
// pages and the social share. A component on the client object's scene object.
//
// Two gates: the edition (MiscSetting::CanFennockLogin) for level reports, the first-lobby hook, logout and the
// SDK page; a signed-in SDK user (IsFennockIAP) for login and character-creation reports, the guest check and
// the bind page. Java calls are made only on Android. The SDK's access token is sent with the login request and
// never logged. Main thread only.
class FennockControl final : public eng::Component {
public:
    static constexpr const char* SDKManagerClass = "com.ovik.qv.tallowmere.SDKManager";

    // The component on the client object's scene object, added on first use; null without an engine.
    static FennockControl* Instance();
    // The component when it exists; never makes one.
    static FennockControl* Existing();

    // The edition is on (the build's game area is South Asia).
    static bool IsEdition();
    // Not in the editor, a controller exists and it holds an SDK user id.
    static bool IsFennockIAP();

    // The SDK sign-in entry of the login road: in the edition and outside the editor, waits 0.8 s and runs Init.
    static eng::Routine CoInit(GameControl& control);
    // Makes the callback proxy once (Android), then runs the login loop until the player confirms a user.
    eng::Routine Init();
    eng::Routine LoginSDK();
    // The player cancelled the SDK login: offers to quit; No starts the SDK login again.
    eng::Routine LoginFail();

    // With a signed-in SDK user: GoogleID and AID empty, DrelvoID the user id, Token the SDK token.
    static void OnSetLoginInfo(LoginInfo& info);
    // Forgets the user and logs out of the SDK (edition only).
    static void Logout();
    // Reports each level from oldLevel + 1 to newLevel, in order (edition only).
    static void OnLevelChange(int oldLevel, int newLevel);
    void TrackLevelAchieved(int level);
    static void OnFirstEnterLobby();
    // The lobby shows its bind-account button only while this is true.
    static bool IsGuestPlayerButton();
    void OpenBindAccount();
    static void SDKOpenSDKPage();
    static void TrackLogin();
    static void TrackCreateCharacter();
    // The completion receives the SDK's error text (empty on success).
    void FacebookShare(const std::string& uri, std::function<void(const std::string&)> completion);

    // SDK answers (through the proxy, or the iOS side).
    void onLoginSuccess(const std::string& accessToken, const std::string& userId, const std::string& userName);
    void onLoginCancel();
    void onFacebookResult(const std::string& error);
    void onLog(const std::string& message);
    // iOS: "userId[,token[,userName]]".
    void onLoginSuccessIOS(const std::string& text);

    FennockControl();
    ~FennockControl() override;
    bool WantsUpdate() const override { return false; }
    std::string_view TypeName() const override { return "FennockControl"; }

    std::unique_ptr<Game::FennockAndroidPluginCallback> FennockAndroidPluginCallback;
    std::string UserID;
    std::string UserName;
    std::string Token;
    std::function<void(const std::string&)> FacebookShareCallback;

    // The SDK manager's static calls; nothing (neutral values) off Android or when the class cannot be made.
    static eng::device::JavaValue CallSDK(const std::string& method, const eng::device::JavaArgs& args = {});
    void SDKLogin();
    static void SDKLogout();
    static bool SDKIsGuestPlayer();
};

ENG_REGISTER_COMPONENT(FennockControl)

} // namespace Game
