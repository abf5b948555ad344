/*
 * Declares a scripted social network whose public script supplies the outcomes while counters and
 * lists keep the calls for the test to inspect. The script is read when an operation is called, so
 * it must be set before the call it should shape. Init and Logout change their state at once,
 * whereas Login changes it when its answer runs.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/device/sdk/SocialNetwork.h"

namespace eng::device {

// A social network answering what the test scripts, on the next frame, and recording what it was asked.
// An empty error text scripts success.
class FakeSocialNetwork final : public SocialNetwork {
public:
    // A non-empty error wins over its matching result: with inviteError set, Invite answers 0 even
    // though invitedCount is 1. The profile and friends have no error text of their own; they
    // depend on being logged in.
    struct Script {
        std::string initError;
        std::string loginError;
        SocialLogin login{"social-user", "token", false};
        SocialUser profile{"social-user", "Player", ""};
        std::vector<SocialUser> friends;
        std::string inviteError;
        int invitedCount = 1;
        std::string shareError;
        std::string pictureError;
        Image picture;
    };
    Script script;

    int initCount() const { return initCount_; }
    int activationCount() const { return activationCount_; }
    // Plays the SDK's screens covering the game (false) or leaving it (true): the handler given at Init is told.
    void HideEngine(bool isGameShown) {
        // Runs the handler inside this call instead of posting it, and does nothing before Init or
        // when Init was given an empty handler.
        if (onHideEngine_) onHideEngine_(isGameShown);
    }
    int loginCount() const { return loginCount_; }
    const std::vector<std::string>& lastPermissions() const { return lastPermissions_; }
    const std::vector<std::string>& invites() const { return invites_; }
    const std::vector<SocialShare>& shares() const { return shares_; }
    const std::vector<std::string>& pictureRequests() const { return pictureRequests_; }

    void Init(SdkDone done, HideEngineHandler onHideEngine) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override { ++activationCount_; }
    void Login(const std::vector<std::string>& permissions, SdkCallback<SocialLogin> done) override;
    bool IsLoggedIn() const override { return loggedIn_; }
    void Logout() override { loggedIn_ = false; }
    void FetchProfile(SdkCallback<SocialUser> done) override;
    void FetchFriends(SdkCallback<std::vector<SocialUser>> done) override;
    void Invite(const std::string& message, SdkCallback<int> done) override;
    void Share(const SocialShare& share, SdkDone done) override;
    void DownloadPicture(const std::string& userId, int size, SdkCallback<Image> done) override;

private:
    bool initialized_ = false;
    bool loggedIn_ = false;
    int initCount_ = 0;
    int activationCount_ = 0;
    HideEngineHandler onHideEngine_;
    int loginCount_ = 0;
    // Holds the latest Login's list only; the lists below grow by one entry per call.
    std::vector<std::string> lastPermissions_;
    std::vector<std::string> invites_;
    std::vector<SocialShare> shares_;
    std::vector<std::string> pictureRequests_;
};

} // namespace eng::device
