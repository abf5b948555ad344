#pragma once

#include <string_view>

#include "activities/CostGoldRewardManager.h"
#include "core/ui/PanelKit.h"
#include "core/ui/TopUpEventPanel.h"

namespace Game {

class CostGoldRewardEvent;

// The spending reward's screen, for the event the account's age picks: the new-account event while the account
// is at most "CostGoldRewardDays" whole days old and switch "133" is on, else the general event under switch
// "138", else nothing. It shows the spending, the bonus (floor of spending × "CostGoldRewardBonus"), the time
// left and the rows by target.
class CostGoldRewardPanel final : public TopUpEventPanel<CostGoldRewardPanel, CostGoldRewardManager> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/CostGoldReward/CostGoldRewardPanel";
    static constexpr auto ManagerOf = &AccountManager::CostGoldRewardManager;

#define GC_COST_GOLD_REWARD_PANEL_FIELDS(F)                                                                            \
    F(eng::Ref<eng::ui::RecyclingList>, List)                                                                          \
    F(eng::Ref<eng::GameObject>, CellTemplate)                                                                         \
    F(eng::Ref<eng::ui::Text>, CostCount, Bonus, Day, Hour, Min, Sec)
    ENG_DECLARE_FIELDS(GC_COST_GOLD_REWARD_PANEL_FIELDS)

    // The event the current account's age and the switches pick, or null; `switchId` (may be null) gets its
    // switch.
    static CostGoldRewardEvent* ChosenEvent(std::string_view* switchId = nullptr);
    // Whether an account created at `createTime` counts as new at `now` (whole days at most "CostGoldRewardDays").
    static bool IsNewAccount(eng::DateTime createTime, eng::DateTime now);

    // The chosen event's table (the held one, else asked), its seen marker, then the held record's spending and
    // bonus and the rows; without a record it stops after the marker.
    void SetData();
    // The list's cell callback: row `inIndex` of the chosen table.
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
    void ShowTable(const CostGoldRewardTable& table, std::string_view switchId);
};
ENG_RECORD_DECLARE(CostGoldRewardPanel)
ENG_REGISTER_COMPONENT(CostGoldRewardPanel)

} // namespace Game
