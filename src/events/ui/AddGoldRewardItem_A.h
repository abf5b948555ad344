#pragma once

#include <memory>

#include "core/ui/PanelKit.h"
#include "events/data/AddGoldRewardRecords.h"

namespace Game {

class ItemIconControl;

// A row of the accumulated top-up A: its item, its target and its claim. The claim button shows once the target is
// reached, claimed or not (the server refuses a second claim); the claimed mark shows beside it.
class AddGoldRewardItem_A : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_ADD_GOLD_REWARD_ITEM_A_FIELDS(F)                                                                            \
    F(eng::Ref<Game::ItemIconControl>, ItemIcon)                                                                       \
    F(eng::Ref<eng::ui::Text>, ItemInfo, AddGoldText)                                                                  \
    F(eng::Ref<eng::ui::Button>, GoRewardButton)                                                                       \
    F(eng::Ref<eng::ui::Image>, Rewarded)
    ENG_DECLARE_FIELDS(GC_ADD_GOLD_REWARD_ITEM_A_FIELDS)

    AccumulateAddGoldRewatdItem_A _Data;

    void SetData(const AccumulateAddGoldRewatdItem_A& inData);
    // Claims the row; a claim that gave items shows them, draws the row again, refills the screen and the lobby's
    // red point. A refusal changes nothing.
    void OnReceive();

    std::string_view TypeName() const override {
        return "AddGoldRewardItem_A";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;

private:
    void ShowRecord(const AccumulateAddGoldRecord& record);
};
ENG_RECORD_DECLARE(AddGoldRewardItem_A)
ENG_REGISTER_COMPONENT(AddGoldRewardItem_A)

} // namespace Game
