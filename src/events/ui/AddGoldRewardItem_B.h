#pragma once

#include "core/ui/PanelKit.h"
#include "events/data/AddGoldRewardRecords.h"

namespace Game {

class ItemIconControl;

// A row of the accumulated top-up B: its item and, while the target is reached and nothing is claimed, the button
// that claims this row; the claimed mark on the row the record names.
class AddGoldRewardItem_B : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_ADD_GOLD_REWARD_ITEM_B_FIELDS(F)                                                                            \
    F(eng::Ref<Game::ItemIconControl>, ItemIcon)                                                                       \
    F(eng::Ref<eng::ui::Text>, ItemInfo)                                                                               \
    F(eng::Ref<eng::ui::Button>, Receive)                                                                              \
    F(eng::Ref<eng::ui::Image>, Rewarded)
    ENG_DECLARE_FIELDS(GC_ADD_GOLD_REWARD_ITEM_B_FIELDS)

    RewardItem _RewardItem;

    void SetData(const RewardItem& inData);
    // Claims this row when the held record and table offer a claim; a claim that gave items shows them and refills
    // the row, the screen and the lobby's red point.
    void OnReceive();

    std::string_view TypeName() const override {
        return "AddGoldRewardItem_B";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;

private:
    void ShowRecord(const AccumulateAddGoldRecord& record);
};
ENG_RECORD_DECLARE(AddGoldRewardItem_B)
ENG_REGISTER_COMPONENT(AddGoldRewardItem_B)

} // namespace Game
