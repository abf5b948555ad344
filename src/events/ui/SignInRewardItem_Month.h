#pragma once

#include <optional>

#include "core/ui/PanelKit.h"
#include "events/SignInManager.h"

namespace Game {

// One day cell of the monthly sign-in: the day, the item icon and caption, and the overlays for the day to claim
// now, a claimed day, a locked (future or claimed) day and the highlighted days 14 and 28.
class SignInRewardItem_Month : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_SIGN_IN_REWARD_ITEM_MONTH_FIELDS(F)                                                                         \
    F(eng::Ref<eng::ui::Text>, DayText, CountText)                                                                     \
    F(eng::Ref<eng::ui::Image>, Icon)                                                                                  \
    F(eng::Ref<eng::GameObject>, SelectMask, ComplateMask, LockMask, FlashMask)                                        \
    F(eng::Ref<eng::ui::Button>, Button)
    ENG_DECLARE_FIELDS(GC_SIGN_IN_REWARD_ITEM_MONTH_FIELDS)

    std::optional<SignRewardInfo> Info;

    // What the overlays show for a day, from the claims so far, whether today is claimed and today's date.
    struct Masks {
        bool flash, complate, lock, select;
    };
    static Masks MasksFor(int day, int rewardTimes, bool claimedToday, int dayOfMonth);

    void SetData(const SignRewardInfo& info);
    // Claims the day when it is the one to claim, else shows the day's item.
    void OnReceive();

    std::string_view TypeName() const override {
        return "SignInRewardItem_Month";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
};
ENG_RECORD_DECLARE(SignInRewardItem_Month)
ENG_REGISTER_COMPONENT(SignInRewardItem_Month)

} // namespace Game
