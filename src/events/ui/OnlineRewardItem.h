#pragma once

#include <optional>

#include "core/ui/PanelKit.h"
#include "events/OnlineRewardManager.h"
#include "events/data/OnlineRewardRecords.h"

namespace Game {

class EffectControl;
class ItemIconControl;

// One step row of the online-time page: the step's minutes and reward; a claimed step hides the row, the
// current step counts down to its end (whole minutes, at least 1, and a bar) and then offers its claim with a
// highlight, a later step shows its mark. While the current step counts down the row follows the game clock
// each frame.
class OnlineRewardItem final : public eng::Component, public ModelAccess<OnlineRewardItem> {
public:
    static constexpr bool BindsByPath = true;

#define GC_ONLINE_REWARD_ITEM_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::Text>, Time, Name, Count, TimeCount)                                                           \
    F(eng::Ref<Game::ItemIconControl>, ItemIcon)                                                                       \
    F(eng::Ref<eng::GameObject>, RewardedObject, RewardedIconObject, CanReceieveObject, CantReceieveObject,            \
      TimerObject)                                                                                                     \
    F(eng::Ref<eng::ui::Image>, TimeBar)                                                                               \
    F(eng::Ref<Game::EffectControl>, EffectPrefab)
    ENG_DECLARE_FIELDS(GC_ONLINE_REWARD_ITEM_FIELDS)

    OnlineRewardManager::eLoginRewardType eType = OnlineRewardManager::eLoginRewardType::OnlineReward;
    std::optional<OnlineReward> _OnlineReward;
    int _index = -1;
    eng::Ref<Game::EffectControl> _Effect;

    // Draws step inIndex of the kind's cached table.
    void SetData(OnlineRewardManager::eLoginRewardType inType, const OnlineReward& inReward, int inIndex);
    // The claim button.
    void OnReceive();
    void ShowEffect(bool inShow);
    // The whole minutes of a remaining time, truncated, at least 1.
    static int MinutesLeft(double inSeconds);

    std::string_view TypeName() const override {
        return "OnlineRewardItem";
    }
    void Awake() override;
    void Update() override;

private:
    // The current step's countdown or claim, by the game clock; true when claimable.
    bool DrawCurrent(const OnlineRewardRecord& inRecord);
};
ENG_RECORD_DECLARE(OnlineRewardItem)
ENG_REGISTER_COMPONENT(OnlineRewardItem)

} // namespace Game
