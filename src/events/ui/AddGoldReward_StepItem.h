#pragma once

#include "core/ui/PanelKit.h"
#include "events/data/AddGoldRewardRecords.h"

namespace Game {

// A choice of the selected step: its picture and name, and either its claim button (while the step is reached and
// nothing of it is taken) or, once the step is taken, the taken mark on the choice that was taken.
class AddGoldReward_StepItem : public Panel<AddGoldReward_StepItem> {
public:
#define GC_ADD_GOLD_REWARD_STEP_ITEM_FIELDS(F)                                                                         \
    F(eng::Ref<eng::ui::Image>, Icon, Rewarded)                                                                        \
    F(eng::Ref<eng::ui::Text>, ItemInfo)                                                                               \
    F(eng::Ref<eng::ui::Button>, GoRewardButton)
    ENG_DECLARE_FIELDS(GC_ADD_GOLD_REWARD_STEP_ITEM_FIELDS)

    AddGoldRewardItem_Step _AddGoldRewardItem_Step;
    RewardItem _RewardData;

    // The shown name: the reward's name in the current language, else the item's name followed by "x" and the
    // count when it is above 1.
    static std::string ChoiceName(const RewardItem& inData);

    void SetData(const AddGoldRewardItem_Step& inStepReward, const RewardItem& inData);
    // Asks for a confirmation, then takes this choice; a claim that gave items shows them and refills the choice,
    // the screen and the lobby's red point.
    void OnReceive();

protected:
    void OnAwake() override;

private:
    void ShowRecord(const AddGoldRewardRecord_Step& record);
    // The record of the claim: a choice that can still be claimed asks first, then takes.
    void AskTake(std::shared_ptr<AddGoldRewardRecord_Step> record);
    void Take();
    void OnTaken();
};
ENG_RECORD_DECLARE(AddGoldReward_StepItem)
ENG_REGISTER_COMPONENT(AddGoldReward_StepItem)

} // namespace Game
