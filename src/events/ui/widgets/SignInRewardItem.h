#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/ui/PanelKit.h"
#include "events/SignInManager.h"

namespace Game {

class ItemIconControl;

// One day row of the seven-day sign-ins: the day's item icon, frame and caption, the claimed mark, the selection
// mark and (on the first-week panel only) the claimable-row effect. Reads the sign-in answer held when it is
// filled.
class SignInRewardItem : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_SIGN_IN_REWARD_ITEM_FIELDS(F)                                                                               \
    F(eng::Ref<eng::ui::Image>, Icon, Frame)                                                                           \
    F(eng::Ref<eng::GameObject>, Select, Mask, Effect)                                                                 \
    F(eng::Ref<eng::ui::Text>, Count, DayText)                                                                         \
    F(eng::Ref<eng::ui::Button>, Button, IconButton)
    ENG_DECLARE_FIELDS(GC_SIGN_IN_REWARD_ITEM_FIELDS)

    // The sign-in answer when the row was filled.
    std::shared_ptr<QueryAllSignInData> _SignInData;
    // Set by the panel that owns the row.
    std::function<void(SignInRewardItem&)> onClick;
    // The row's day, from 1.
    int _Days = 0;
    std::optional<SignRewardInfo> NowSignRewardInfo;

    // Keeps the held sign-in answer and the day, then draws the row.
    void SetData(int day);
    void Refresh();
    // The day is the next one and today is not claimed.
    bool CheckCanReceive() const;
    // Claims the day (with the kind last asked) when it is claimable and not marked claimed; on a reward the row
    // is marked, the lobby's seven-day reminders are refreshed and the reward shows.
    void OnReceived();
    // A press on the row's item icon: the same claim.
    void OverrideClick(ItemIconControl* icon);
    void OnShowItemInfo(ItemIconControl* icon);
    void OnClick();

    std::string_view TypeName() const override {
        return "SignInRewardItem";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
};
ENG_RECORD_DECLARE(SignInRewardItem)
ENG_REGISTER_COMPONENT(SignInRewardItem)

} // namespace Game
