#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/device/Image.h"
#include "engine/device/sdk/SdkCallback.h"

namespace eng::device {

struct SocialUser {
    std::string id;
    std::string name;
    std::string pictureUrl;
};

struct SocialLogin {
    std::string userId;
    std::string accessToken;
    bool cancelled = false; // the player closed the login; the error is set too
};

struct SocialShare {
    std::string link;
    std::string title;
    std::string description;
    std::string pictureUrl;
};

// The social-network SDK: login, the player's profile and friends, invitations, shares and profile pictures.
// Called on the main thread.
class SocialNetwork {
public:
    // Told false when the SDK's own screens (login, dialogs) cover the game and true when the game shows again.
    using HideEngineHandler = std::function<void(bool isGameShown)>;

    virtual ~SocialNetwork() = default;

    // Initialises the SDK; onHideEngine is kept and called from then on, on the main thread.
    virtual void Init(SdkDone done, HideEngineHandler onHideEngine) = 0;
    virtual bool IsInitialized() const = 0;
    // Reports that the application became active (the SDK's app-activation event).
    virtual void ActivateApp() = 0;
    virtual void Login(const std::vector<std::string>& permissions, SdkCallback<SocialLogin> done) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void Logout() = 0;
    virtual void FetchProfile(SdkCallback<SocialUser> done) = 0;
    virtual void FetchFriends(SdkCallback<std::vector<SocialUser>> done) = 0;
    // The result is the number of people invited (0 when the dialog was closed).
    virtual void Invite(const std::string& message, SdkCallback<int> done) = 0;
    virtual void Share(const SocialShare& share, SdkDone done) = 0;
    // The user's profile picture at size x size pixels.
    virtual void DownloadPicture(const std::string& userId, int size, SdkCallback<Image> done) = 0;
};

} // namespace eng::device
