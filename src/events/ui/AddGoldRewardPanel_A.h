#pragma once

#include "core/ui/PanelKit.h"
#include "core/ui/TopUpEventPanel.h"
#include "events/AddGoldRewardManager_A.h"

namespace Game {

// The accumulated top-up A's screen: the time left, the premium currency topped up and the rows (each with its own
// target and claim). It fills only while the event is open (else it hides) and marks the period seen.
class AddGoldRewardPanel_A final : public TopUpEventPanel<AddGoldRewardPanel_A, AddGoldRewardManager_A> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/AddGoldReward/AddGoldRewardPanel_A";
    static constexpr auto ManagerOf = &AccountManager::AddGoldRewardManager_A;

#define GC_ADD_GOLD_REWARD_PANEL_A_FIELDS(F)                                                                           \
    F(eng::Ref<eng::ui::RecyclingList>, List)                                                                          \
    F(eng::Ref<eng::GameObject>, CellTemplate)                                                                         \
    F(eng::Ref<eng::ui::Text>, EndTime_Day, EndTime_Hour, EndTime_Min, EndTime_Sec, AddGoldText)
    ENG_DECLARE_FIELDS(GC_ADD_GOLD_REWARD_PANEL_A_FIELDS)

    // The table (hidden when missing or closed), the seen marker, then the record asked anew.
    void SetData();
    // The list's cell callback: row `inIndex` of the held table.
    void DisplayItem(eng::GameObject& inTransform, int inIndex);

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    void ShowRecord(std::shared_ptr<AccumulateAddGoldRecord> record);
};
ENG_RECORD_DECLARE(AddGoldRewardPanel_A)
ENG_REGISTER_COMPONENT(AddGoldRewardPanel_A)

} // namespace Game
