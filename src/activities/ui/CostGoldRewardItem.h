#pragma once

#include <optional>

#include "core/ui/PanelKit.h"
#include "events/CostGoldRewardEvent.h"

namespace Game {

class ItemIconControl;

// A row of the spending reward's screen: the reward, its target and, by the chosen event's record, the claim
// button (reached and not claimed) or the claimed mark. The claim button is the Button on ReceiveObejct.
class CostGoldRewardItem : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_COST_GOLD_REWARD_ITEM_FIELDS(F)                                                                             \
    F(eng::Ref<Game::ItemIconControl>, ItemIcon)                                                                       \
    F(eng::Ref<eng::ui::Text>, ItemInfo, TargetGold)                                                                   \
    F(eng::Ref<eng::GameObject>, ReceiveObejct, RewardedObject)
    ENG_DECLARE_FIELDS(GC_COST_GOLD_REWARD_ITEM_FIELDS)

    std::optional<AccumulateCostGoldReward> _Data;

    void SetData(const AccumulateCostGoldReward& inData);
    // Draws the row again; without a row or with an item the item table lacks nothing changes.
    void Refresh();
    // Claims the row from the chosen event; a claim that gave items shows them and draws the row again.
    void OnReceive();

    std::string_view TypeName() const override {
        return "CostGoldRewardItem";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
};
ENG_RECORD_DECLARE(CostGoldRewardItem)
ENG_REGISTER_COMPONENT(CostGoldRewardItem)

} // namespace Game
