#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/base/DateTime.h"

namespace eng::ui {
class InputField;
}

namespace Game {

class FBInviteRewardStaticData;
class GameFriendCheckBox;
class GameFriendData;
class GFInviteRewardStaticData;
class ItemData;

// The in-game friends screen inside the social panel: six tabs (friends, requests, black list, friend-code
// invitations, find a player, social-network invitations) over one friend list, the friend-code reward list and
// the social invite reward list. Each enabling queries the friend lists again; the recommended players and the
// three 3-second cool-downs live as long as the screen.
class GameFriendUIControl final : public Panel<GameFriendUIControl> {
public:
    enum class EUIType : int {
        FriendList = 0,
        AskList = 1,
        BlackList = 2,
        InviteReward = 3,
        FindFriend = 4,
        InviteFB = 5
    };
    static constexpr int MaxFriendCount = 50;
    static constexpr double CoolDownSeconds = 3.0;
    static constexpr const char* ConnectionFlag = "GameFriendUIControl";

#define GC_GAME_FRIEND_UI_CONTROL_FIELDS(F)                                                                            \
    F(eng::Ref<eng::ui::Toggle>, FriendToggle, AskToggle, BlackToggle, FriendCodeToggle, FindFriendToggle, FBToggle,   \
      AskSetting_NotAccept, AskSetting_NeedCheck, AskSetting_AutoAgree)                                                \
    F(eng::Ref<eng::GameObject>, AskRemind, FriendCodeObject, FindFriendObject, AskSettingObject, FBInvitePanel,       \
      FBConnected, NoFriendObj, FriendCountRoot, SendAllGiftHide, FriendCell, RewardCell, FBRewardCell)                \
    F(eng::Ref<eng::ui::Text>, FriendCountTitle, FriendCountText, FriendCodeButtonText, FriendPointText,               \
      SelfFriendCode)                                                                                                  \
    F(eng::Ref<eng::ui::RecyclingList>, FriendList, RewardList, FBRewardList)                                          \
    F(eng::Ref<eng::ui::Button>, SortButton, SendAllGiftButton, AllAgreeAskButton, AllRejectAskButton,                 \
      FriendCodeButton, FindFriendButton)                                                                              \
    F(eng::Ref<eng::ui::InputField>, FriendCodeInput, FindFriendInput)                                                 \
    F(eng::Ref<Game::GameFriendCheckBox>, GameFriendCheckBox)
    ENG_DECLARE_FIELDS(GC_GAME_FRIEND_UI_CONTROL_FIELDS)
    // Objects shown only on the friends tab.
    std::vector<eng::Ref<eng::GameObject>> FriendPointList;

    GameFriendUIControl();

    EUIType UIType = EUIType::FriendList;
    bool SortAscending = true;
    std::vector<std::shared_ptr<Game::GameFriendData>> RecommendFriends;
    eng::DateTime UpdateRecommendFriendCD;
    eng::DateTime ClickFriendCodeCD;
    eng::DateTime ClickFindFriendCD;

    // The localized text shown after a successful ask.
    static std::string AskSuccessMsg();

    // ---- tabs (a toggle's handler does nothing while the toggle is off) ----
    void OnFriendList(bool on = true);
    void OnAskList(bool on = true);
    void OnBlackList(bool on = true);
    void OnInviteReward(bool on = true);
    void OnFindFriend(bool on = true);
    void OnFBButton();
    void OnSort();

    // ---- actions ----
    void OnSendAllGift();
    void OnAllAgreeAsk();
    void OnAllRejectAsk();
    void OnInputFriendCodeClick();
    void OnFindFriendClick();
    // The first toggle that is on and interactable, in the order not-accept, need-check, auto-agree, is sent.
    void OnAskSettingChange(bool on);
    void OnDeleteFriend(std::shared_ptr<Game::GameFriendData> inData);
    void OnAgreeAsk(const std::string& inAID);
    void OnRejectAsk(const std::string& inAID);
    void OnRemoveBlack(const std::string& inAID);
    void OnSendGift(const std::string& inAID);
    void OnAddFriend(std::shared_ptr<Game::GameFriendData> inData);
    void OnInviteRewardClick(std::shared_ptr<GFInviteRewardStaticData> inRow);
    void OnGetInviteReward(std::shared_ptr<FBInviteRewardStaticData> inRow);

    // ---- list fillers ----
    void DisplayFriend(eng::GameObject& cell, int index);
    void DisplayReward(eng::GameObject& cell, int index);
    void DisplayFBReward(eng::GameObject& cell, int index);

    // The list the friend list shows on the current tab, sorted as it shows it.
    std::vector<std::shared_ptr<Game::GameFriendData>> ShownList() const;

protected:
    void OnAwake() override;
    void OnEnable() override;

private:
    struct Layout;
    void ApplyLayout(EUIType type);
    void ShowCount(const std::string& titleKey, int count, int limit);
    void ShowFriends(std::size_t count);
    void OnShowAskSetting();
    void ShowCodeInput();
    void OnQueried(bool ok);
    void OnRecommended(std::shared_ptr<std::vector<std::shared_ptr<Game::GameFriendData>>> inList);
    void OnAsked(std::string inAID, bool ok, const std::string& error);
    void DropRecommended(const std::string& inAID);
    void OnCodeEntered(bool ok, const std::vector<std::shared_ptr<ItemData>>& items, const std::string& error);
    void OnFound(std::shared_ptr<Game::GameFriendData> inData, const std::string& error);
    // A request's callback that shows the tab again on success.
    std::function<void(bool)> TabAgain(void (GameFriendUIControl::*inTab)(bool));
    // The code is empty or the player's own.
    static bool RefusedCode(const std::string& inCode);
};
ENG_RECORD_DECLARE(GameFriendUIControl)
ENG_REGISTER_COMPONENT(GameFriendUIControl)

} // namespace Game
