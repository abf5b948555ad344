#pragma once

#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemIconControl;

// A row of the growth plan's page: its reward and text, the claim button (plan active, row not claimed, level
// reached) and the claimed mark (plan active, row claimed). The row's own button (its claim area) and the claim
// button claim; with the plan not active they show the not-active message instead.
class GrowthPlanItem : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_GROWTH_PLAN_ITEM_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::Text>, Info)                                                                                   \
    F(eng::Ref<eng::GameObject>, Receive, Received)                                                                    \
    F(eng::Ref<Game::ItemIconControl>, Icon)
    ENG_DECLARE_FIELDS(GC_GROWTH_PLAN_ITEM_FIELDS)

    // The row shown.
    std::string ID;

    // Shows row `inID`; an id without a table row changes nothing.
    void SetData(const std::string& inID);
    void OnRecieve();

    std::string_view TypeName() const override {
        return "GrowthPlanItem";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
};
ENG_RECORD_DECLARE(GrowthPlanItem)
ENG_REGISTER_COMPONENT(GrowthPlanItem)

} // namespace Game
