#pragma once

#include "core/ui/PanelKit.h"
#include "core/ui/TopUpEventPanel.h"
#include "events/AddGoldRewardManager_C.h"

namespace Game {

// The accumulated top-up C's screen: the time left, the event's one target, the premium currency topped up, the
// rows (claimed together by the screen's one button) and the below-target, reached and claimed marks. It fills
// only while the event is open (else it hides) and marks the period seen.
class AddGoldRewardPanel_C final : public TopUpEventPanel<AddGoldRewardPanel_C, AddGoldRewardManager_C> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/AddGoldReward/AddGoldRewardPanel_C";
    static constexpr auto ManagerOf = &AccountManager::AddGoldRewardManager_C;

#define GC_ADD_GOLD_REWARD_PANEL_C_FIELDS(F)                                                                           \
    F(eng::Ref<eng::ui::RecyclingList>, List)                                                                          \
    F(eng::Ref<eng::GameObject>, CellTemplate, GoAddGoldObject, ComplatedObject, ReceivedObject)                       \
    F(eng::Ref<eng::ui::Text>, EndTime_Day, EndTime_Hour, EndTime_Min, EndTime_Sec, AddGoldMoneyCount, TitleGold)      \
    F(eng::Ref<eng::ui::Button>, ReceiveButton)
    ENG_DECLARE_FIELDS(GC_ADD_GOLD_REWARD_PANEL_C_FIELDS)

    void SetData();
    void DisplayItem(eng::GameObject& inTransform, int inIndex);
    // Claims every row when the held record and table offer the claim; a claim that gave items shows them and
    // refills the screen; the lobby's red point is refreshed whatever the answer.
    void OnReceive();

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
ENG_RECORD_DECLARE(AddGoldRewardPanel_C)
ENG_REGISTER_COMPONENT(AddGoldRewardPanel_C)

} // namespace Game
