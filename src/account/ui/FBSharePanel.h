#pragma once

#include <functional>

#include "core/ui/PanelKit.h"
#include "engine/base/DateTime.h"
#include "items/ItemIconControl.h"

namespace Game {

class FBShareData;

// The share reward panel of the event list ("UI/FBShare/FBSharePanel"): once per period a screenshot shared to
// the social network earns a reward. Which of the three buttons shows follows from the share record's times and
// the game clock (ButtonStates).
class FBSharePanel final : public Panel<FBSharePanel> {
public:
    static constexpr const char* Name = "UI/FBShare/FBSharePanel";

#define GC_FB_SHARE_PANEL_FIELDS(F)                                                                                    \
    F(eng::Ref<eng::GameObject>, GoShareButton, GetRewardButton, RewardButtonBlock)                                    \
    F(eng::Ref<ItemIconControl>, ItmeIconSimple)
    ENG_DECLARE_FIELDS(GC_FB_SHARE_PANEL_FIELDS)

    struct ButtonState {
        bool goShare = false;
        bool getReward = false;
        bool rewardBlock = false;
        bool operator==(const ButtonState&) const = default;
    };
    // Go share: the last share is not past NextTime and the period is over. Get reward: a share after NextTime
    // and the period is over. Blocked: no share after NextTime and the period still runs.
    static ButtonState ButtonStates(const FBShareData& record, eng::DateTime now);

    // Asks for the share record when none is held and for the share reward (the first item shows in the icon);
    // with a record held, shows the buttons of ButtonStates at the game clock's now.
    void SetData();
    // Runs after Go share opened the role menu: the event list that shows this page hides itself, so that the
    // player shares from the role menu (none by default).
    std::function<void()> onGoShare;

    // Opens the role menu, then onGoShare.
    void OnGoShare();
    // Claims the reward: only its premium-currency lines are added locally (AccountInfo's total), the reward
    // button gives way to the blocked one and the reward popup shows every item. An error changes nothing.
    void OnGetReward();

    void OnAwake() override;
    void OnEnable() override;
};

ENG_RECORD_DECLARE(FBSharePanel)
ENG_REGISTER_COMPONENT(FBSharePanel)

} // namespace Game
