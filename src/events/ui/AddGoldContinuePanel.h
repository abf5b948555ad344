#pragma once

#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/ui/TopUpEventPanel.h"
#include "events/AddGoldContinueManager.h"

namespace Game {

class AddGoldContinueToogle;

// The continuous top-up's screen: today's amount, the time left, a tab per daily amount (in the order the settings
// first name it) and the settings of the selected amount. It fills only while the event is open (else it hides)
// and marks the period seen; the record is read from the manager's copy (asked only when none is held). The tab
// the player chose survives closing and reopening.
class AddGoldContinuePanel final : public TopUpEventPanel<AddGoldContinuePanel, AddGoldContinueManager> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/AddGoldContinue/AddGoldContinuePanel";
    static constexpr auto ManagerOf = &AccountManager::AddGoldContinueManager;

#define GC_ADD_GOLD_CONTINUE_PANEL_FIELDS(F)                                                                           \
    F(eng::Ref<eng::ui::RecyclingList>, ToogleList, DataList)                                                          \
    F(eng::Ref<eng::GameObject>, ToogleTemplate, DataTemplate)                                                         \
    F(eng::Ref<eng::ui::Text>, TodayAddGold, EndTime_Day, EndTime_Hour, EndTime_Min, EndTime_Sec)
    ENG_DECLARE_FIELDS(GC_ADD_GOLD_CONTINUE_PANEL_FIELDS)

    eng::Ref<AddGoldContinueToogle> _NowFocusAddGoldContinueToogle;
    std::string _NowSelectGoldOfDay;
    std::vector<std::string> _GoldOfDays;
    std::vector<AddGoldContinueData> _AddGoldContinueDataList;

    void SetData();
    // The player chose a tab: its amount's settings are listed.
    void OnToogle(AddGoldContinueToogle* inToogleObject);
    // The chosen tab's red point again.
    void RefreshToogle();
    void DisplayItem_Toogle(eng::GameObject& inObject, int inIndex);
    void DisplayItem_Data(eng::GameObject& inObject, int inIndex);

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    void ShowRecord(std::shared_ptr<AddGoldContinueRecord> record);
    void Refill();
};
ENG_RECORD_DECLARE(AddGoldContinuePanel)
ENG_REGISTER_COMPONENT(AddGoldContinuePanel)

} // namespace Game
