#pragma once

#include <functional>
#include <optional>

#include "core/ui/PanelKit.h"
#include "quests/data/BattlePassRewardTable.h"

namespace Game {

class BattlePassData;
class ItemIconControl;

// One step of the battle-pass list: the step's points, the two halves of the progress line through the row, and
// the member and the normal reward, each showing exactly one of its states.
class BattlePassObject : public eng::Component {
public:
    // Awake binds the unset reference fields by name.
    static constexpr bool BindsByPath = true;
    // What the member reward shows: the non-member cover, the claimed cover, the not-reached cover or the button.
    enum class MemberState { NotMember, Claimed, NotReached, Claimable };
    // What the normal reward shows: the claimed cover, the button, or the not-reached cover.
    enum class NormalState { Claimed, Claimable, NotReached };
    // NextValue of the last row: never reached.
    static constexpr int NoNextValue = 10000000;

    static MemberState MemberStateFor(bool member, bool claimed, bool reached);
    static NormalState NormalStateFor(bool claimed, bool reached);

#define GC_BATTLE_PASS_OBJECT_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::Text>, Score)                                                                                  \
    F(eng::Ref<eng::GameObject>, ProgressLeftBar, ProgressRightBar, MemberTag, NormalTag, MemberAlreadyRewardBlock,    \
      NormalAlreadyRewardBlock, MemberCanNotRewardBlock, NormalCanNotRewardBlock, NotMemberBlock,                      \
      MemberRewardItemObject, NormalRewardItemObject)                                                                  \
    F(eng::Ref<eng::ui::Button>, MemberRewardButton, NormalRewardButton)                                               \
    F(eng::Ref<Game::ItemIconControl>, MemberItemIcon, NormalItemIcon)
    ENG_DECLARE_FIELDS(GC_BATTLE_PASS_OBJECT_FIELDS)

    std::optional<AccumulateBattlePassReward> MemberRewardItem;
    std::optional<AccumulateBattlePassReward> NormalRewardItem;
    int NextValue = NoNextValue;
    // The points that count for this player, and the non-member cap.
    int CanGetValue = 0;
    int LimitPoint = 0;
    // Set by the screen to its claim-all check.
    std::function<void()> onRefresh;

    // The step's points: the member row's score (0 without one).
    int Value() const {
        return MemberRewardItem ? MemberRewardItem->TargetScore : 0;
    }
    // Draws the row from the account's pass (its points, claims and membership) and the non-member cap.
    void SetData();
    // Claims the member (true) or the normal reward of the step; on a reply the screen's check runs, the items
    // show in the reward popup and the row is drawn again. A refused claim shows nothing.
    void OnGetReward(bool isMember);

    std::string_view TypeName() const override {
        return "BattlePassObject";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
};
ENG_RECORD_DECLARE(BattlePassObject)
ENG_REGISTER_COMPONENT(BattlePassObject)

} // namespace Game
