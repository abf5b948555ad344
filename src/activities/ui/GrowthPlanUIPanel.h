#pragma once

#include "activities/GrowthPlanManager.h"
#include "core/ui/PanelKit.h"
#include "core/ui/TopUpEventPanel.h"

namespace Game {

// The growth plan's page: every row of "StaticData/GrowthPlan", opened at the first row not yet claimed (the top
// once all are). Its opener asks the record first; filling it marks it seen under "GrowthPlanCheck".
class GrowthPlanUIPanel final : public TopUpEventPanel<GrowthPlanUIPanel, GrowthPlanManager> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/GrowthPlan/GrowthPlan";
    static constexpr auto ManagerOf = &AccountManager::GrowthPlanManager;
    static constexpr const char* CheckKey = "GrowthPlanCheck";

#define GC_GROWTH_PLAN_UI_PANEL_FIELDS(F)                                                                              \
    F(eng::Ref<eng::ui::RecyclingList>, List)                                                                          \
    F(eng::Ref<eng::GameObject>, CellTemplate)
    ENG_DECLARE_FIELDS(GC_GROWTH_PLAN_UI_PANEL_FIELDS)

    // The seen setting, then (with a held record) the rows from the first unclaimed one.
    void SetData();
    // Refills the list from the first row, in table order, that the record does not list as claimed; from the
    // first row when every row is claimed.
    void OnToTarget();
    // The list's cell callback: the id of row `inIndex`.
    void DisplayItem(eng::GameObject& inTransform, int inIndex);
    // The index OnToTarget starts at.
    static int TargetIndex(const GrowthPlanRecord& inRecord);

    void OnDisable() override;

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(GrowthPlanUIPanel)
ENG_REGISTER_COMPONENT(GrowthPlanUIPanel)

} // namespace Game
