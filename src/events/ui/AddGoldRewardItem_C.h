#pragma once

#include "core/ui/PanelKit.h"
#include "events/data/AddGoldRewardRecords.h"

namespace Game {

class ItemIconControl;

// A row of the accumulated top-up C: its item only (the screen claims every row at once).
class AddGoldRewardItem_C : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_ADD_GOLD_REWARD_ITEM_C_FIELDS(F)                                                                            \
    F(eng::Ref<Game::ItemIconControl>, ItemIcon)                                                                       \
    F(eng::Ref<eng::ui::Text>, ItemInfo)
    ENG_DECLARE_FIELDS(GC_ADD_GOLD_REWARD_ITEM_C_FIELDS)

    RewardItem _RewardItem;

    void SetData(const RewardItem& inData);

    std::string_view TypeName() const override {
        return "AddGoldRewardItem_C";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
};
ENG_RECORD_DECLARE(AddGoldRewardItem_C)
ENG_REGISTER_COMPONENT(AddGoldRewardItem_C)

} // namespace Game
