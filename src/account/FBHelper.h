#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "social/data/FriendDataList.h"

namespace eng::device {
class Image;
struct SocialLogin;
struct SocialUser;
} // namespace eng::device

namespace Game {

class FriendDBData;

// The client's bridge to the social-network SDK, a component on the client object's scene object. Two logins:
// Login keeps the user's id and name in stored settings ("FBID", "FBName"; read by every later login request),
// KoreaLogin only hands them to its caller (login choice, account binding). Also friend invitations, the friend
// walk and profile pictures. The SDK answers on the main thread. Main thread only.
class FBHelper final : public eng::Component {
public:
    static constexpr const char* FBIDKey = "FBID";
    static constexpr const char* FBNameKey = "FBName";
    static constexpr const char* ReadPermission = "public_profile";
    static constexpr const char* TestIDInEditor = "FB1234";
    static constexpr const char* TestNameInEditor = "FB1234N";
    // Retries of the SDK initialisation in Login, and their spacing in seconds.
    static constexpr int InitRetries = 3;
    static constexpr double InitRetrySpacing = 5.0;
    // Whole seconds KoreaLogin waits for the SDK initialisation.
    static constexpr int KoreaInitWaitSeconds = 10;
    static constexpr int PictureSize = 200;

    using IdNameCallback = std::function<void(std::optional<std::string> id, std::optional<std::string> name)>;
    using FriendListCallback = std::function<void(const FriendDataList&)>;

    // The component on the client object's scene object, added on first use; null without an engine.
    static FBHelper* Instance();

    // The stored social-network id and name of the last Login; none when absent.
    static std::optional<std::string> FBIDFromFBLogin();
    static std::optional<std::string> FBNameFromFBLogin();

    // Initialises the SDK (its screens then pause and resume the game through OnHideEngine), or reports the app
    // activation to it when it is initialised; a successful initialisation reports the activation as well.
    void Init();
    // Login that stores id and name. The id callback runs once the name is stored (or when the SDK could not be
    // initialised); the friend-list callback once the friend walk that follows has ended.
    eng::Routine Login(FriendListCallback friendListCallback, std::function<void()> idCallback);
    // Login that only answers id and name (both none on failure, after the failure box). Nothing is stored.
    eng::Routine KoreaLogin(IdNameCallback callback);
    // Invites friends who do not use the app; the callback gets the number invited, and is not called when the
    // player cancelled.
    void InviteFriend(std::function<void(int)> callback);
    // Login, then the stored id and name with the friends' info.
    eng::Routine LoginGetData(std::function<void(const FriendDBData&)> callback);
    // The user's profile picture, 200 x 200 (blank when it could not be loaded).
    eng::Routine LoadFBPicture(std::string userId, std::function<void(std::shared_ptr<eng::device::Image>)> callback);
    // Logs out of the SDK.
    static void Logout();

    // SDK answers.
    void OnInitComplete(const std::string& error);
    // The SDK's screens cover the game (pause) or leave it (resume).
    void OnHideEngine(bool isGameShown);
    void LoginCallback(const std::string& error, const eng::device::SocialLogin& result);
    void GetNameCallback(const std::string& error, const eng::device::SocialUser& profile);
    void GetFriendCallback(const std::string& error, const std::vector<eng::device::SocialUser>& friends);

    void OnApplicationPause(bool paused) override;
    bool WantsUpdate() const override { return false; }
    std::string_view TypeName() const override { return "FBHelper"; }

    FriendDataList FriendList;
    FriendListCallback LoadFriendCallback;
    std::function<void()> GetIDCallback;

private:
    void ShowFailBox();
};

ENG_REGISTER_COMPONENT(FBHelper)

} // namespace Game
