#pragma once

#include <memory>

#include "core/ui/PanelKit.h"
#include "engine/base/DateTime.h"
#include "engine/routine/Routine.h"

namespace Game {

class FBInviteRewardStaticData;
class GameFriendUIControl;

// The social panel the lobby's friend button opens: the in-game friends screen, shown whenever the panel is, and
// beside it the social-network area (the social friends by fight value with their daily gifts, the social invite
// rewards, the social login and the invite dialog). Closing it makes the lobby refresh its friend red point.
class FriendUIControl final : public Panel<FriendUIControl> {
public:
    static constexpr const char* Name = "UI/Friend/FriendUIControl";
    // The day of the year (game clock) of the last daily social re-login; absent reads as 0.
    static constexpr const char* LastUpFBKey = "LastUpFB";
    static constexpr double RefreshDelaySeconds = 0.5;

#define GC_FRIEND_UI_CONTROL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::GameObject>, LoginButton, FBList, FBConnected, FBInviteReward, GameFriendButton, SocialFriendCell, \
      InviteRewardCell)                                                                                                \
    F(eng::Ref<eng::ui::Text>, FriendCount, FriendCount2, FBReTime)                                                    \
    F(eng::Ref<eng::ui::RecyclingList>, FriendLoopList, InviteRewardLoopList)                                          \
    F(eng::Ref<eng::ui::Button>, FBLoginButton, InviteButton, FBTabLoginButton, FBTabInviteButton, SendAllGiftButton,  \
      FBListButton, FBRewardButton, GameFriendTabButton)                                                               \
    F(eng::Ref<Game::GameFriendUIControl>, GameFriendUIControl)
    ENG_DECLARE_FIELDS(GC_FRIEND_UI_CONTROL_FIELDS)

    FriendUIControl();

    eng::DateTime LastRefresh;
    // Engine time in seconds of the next FBReTime refresh.
    double LastUpdateTime = 0;

    void OnGameFriend();
    void ResetInfo();
    void OnFBList();
    void OnFBReward();
    void CreateFriendList();
    void CreateInviteRewardList();
    void FriendListDisplayItem(eng::GameObject& cell, int index);
    void InviteRewardListDisplayItem(eng::GameObject& cell, int index);
    void OnGetInviteReward(std::shared_ptr<FBInviteRewardStaticData> inRow);
    void OnSendAllGift();
    void OnInvite();
    void OnFBLogin();
    // After 0.5 s: the daily re-login of a linked account (once a day by "LastUpFB"), else ResetInfo.
    eng::Routine CoRefresh();
    void OnLogin() {}
    void LoadFriendList() {}

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasFBID() const;
    // Shows exactly one of the areas: the login button, the friend list, the reward list or the in-game screen.
    void ShowArea(bool login, bool list, bool reward, bool game);
    void StartRefresh();
    // The invite dialog, the count report and the social tab's refresh.
    void InviteFriends();
    void OnInviteRewardShown();
    void OnInviteCounted(bool ok);
};
ENG_RECORD_DECLARE(FriendUIControl)
ENG_REGISTER_COMPONENT(FriendUIControl)

} // namespace Game
