#pragma once

#include "core/ui/PanelKit.h"
#include "core/ui/TopUpEventPanel.h"
#include "events/AddGoldRewardManager_B.h"

namespace Game {

// The accumulated top-up B's screen: the time left, the event's one target, the premium currency topped up, the
// reached and claimed marks and the rows to choose one from. It fills only while the event is open (else it hides)
// and marks the period seen.
class AddGoldRewardPanel_B final : public TopUpEventPanel<AddGoldRewardPanel_B, AddGoldRewardManager_B> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/AddGoldReward/AddGoldRewardPanel_B";
    static constexpr auto ManagerOf = &AccountManager::AddGoldRewardManager_B;

#define GC_ADD_GOLD_REWARD_PANEL_B_FIELDS(F)                                                                           \
    F(eng::Ref<eng::ui::RecyclingList>, List)                                                                          \
    F(eng::Ref<eng::GameObject>, CellTemplate, GoAddGoldObject, ComplatedObject, ReceivedObject)                       \
    F(eng::Ref<eng::ui::Text>, EndTime_Day, EndTime_Hour, EndTime_Min, EndTime_Sec, UI_AddGoldReward_B_Money,          \
      AccumulateAddGoldText)
    ENG_DECLARE_FIELDS(GC_ADD_GOLD_REWARD_PANEL_B_FIELDS)

    void SetData();
    void DisplayItem(eng::GameObject& inTransform, int inIndex);

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    void ShowRecord(std::shared_ptr<AccumulateAddGoldRecord> record);
};
ENG_RECORD_DECLARE(AddGoldRewardPanel_B)
ENG_REGISTER_COMPONENT(AddGoldRewardPanel_B)

} // namespace Game
