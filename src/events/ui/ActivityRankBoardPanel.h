#pragma once

#include <vector>

#include "activities/data/ActivityRankInfo.h"
#include "core/ui/PanelKit.h"

namespace Game {

// The ranking board of the events: the rows an event screen hands over, shown in the order given (it neither
// ranks nor sorts). It opens on the top canvas; its close button hides it.
class ActivityRankBoardPanel final : public Panel<ActivityRankBoardPanel> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/ActivityRankBoard";

#define GC_ACTIVITY_RANK_BOARD_PANEL_FIELDS(F)                                                                         \
    F(eng::Ref<eng::ui::RecyclingList>, List)                                                                          \
    F(eng::Ref<eng::GameObject>, CellTemplate)                                                                         \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_ACTIVITY_RANK_BOARD_PANEL_FIELDS)

    std::vector<ActivityRankInfo> _InfoList;

    // Keeps the rows and refills the list from the first.
    void SetData(std::vector<ActivityRankInfo> inInfoList);
    // The list's cell callback: row `inIndex`; cells beyond the rows are left as they are.
    void DisplayItem(eng::GameObject& inTransform, int inIndex);

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(ActivityRankBoardPanel)
ENG_REGISTER_COMPONENT(ActivityRankBoardPanel)

} // namespace Game
