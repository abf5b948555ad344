#pragma once

#include "engine/device/sdk/SocialNetwork.h"

namespace eng::device {

// No social network on the desktop: every operation is logged and completes with kUnavailable on the next frame.
class DesktopSocialNetwork final : public SocialNetwork {
public:
    void Init(SdkDone done, HideEngineHandler onHideEngine) override;
    bool IsInitialized() const override { return false; }
    void ActivateApp() override;
    void Login(const std::vector<std::string>& permissions, SdkCallback<SocialLogin> done) override;
    bool IsLoggedIn() const override { return false; }
    void Logout() override {}
    void FetchProfile(SdkCallback<SocialUser> done) override;
    void FetchFriends(SdkCallback<std::vector<SocialUser>> done) override;
    void Invite(const std::string& message, SdkCallback<int> done) override;
    void Share(const SocialShare& share, SdkDone done) override;
    void DownloadPicture(const std::string& userId, int size, SdkCallback<Image> done) override;
};

} // namespace eng::device
