#pragma once

#include <vector>

#include "core/ui/PanelKit.h"
#include "core/ui/TopUpEventPanel.h"
#include "events/DoubleAddGoldManager.h"

namespace Game {

class DoubleAddGoldItem;

// The timed double top-up's screen: the time left and one row per pack the table lists, in the rows the template
// places (collected once, the first time the screen is enabled). A row beyond the table's packs is hidden and stays
// hidden. It opens and marks the period seen whatever the window says.
class DoubleAddGoldPanel final : public TopUpEventPanel<DoubleAddGoldPanel, DoubleAddGoldManager> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/DoubleAddGold/DoubleAddGoldPanel";
    static constexpr auto ManagerOf = &AccountManager::DoubleAddGoldManager;

#define GC_DOUBLE_ADD_GOLD_PANEL_FIELDS(F)                                                                             \
    F(eng::Ref<eng::ui::Text>, EndTime_Day, EndTime_Hour, EndTime_Min, EndTime_Sec)
    ENG_DECLARE_FIELDS(GC_DOUBLE_ADD_GOLD_PANEL_FIELDS)

    // The pack rows under the screen, hidden ones included, in the object tree's order.
    std::vector<eng::Ref<DoubleAddGoldItem>> Childs;

    // Under switch "129": the table (the seen marker, then the rows' packs) and, at once, the record asked anew
    // (then every row again).
    void SetData();

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CollectChilds();
    void RefreshRows();
};
ENG_RECORD_DECLARE(DoubleAddGoldPanel)
ENG_REGISTER_COMPONENT(DoubleAddGoldPanel)

} // namespace Game
