#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// A tab of the continuous top-up's screen, beside its toggle: one daily amount, its name, its selected mark and its
// red point (lit while a setting of the amount can be claimed).
class AddGoldContinueToogle : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_ADD_GOLD_CONTINUE_TOOGLE_FIELDS(F)                                                                          \
    F(eng::Ref<eng::GameObject>, Remind, Select)                                                                       \
    F(eng::Ref<eng::ui::Text>, Name)
    ENG_DECLARE_FIELDS(GC_ADD_GOLD_CONTINUE_TOOGLE_FIELDS)

    std::function<void(AddGoldContinueToogle*)> onClick;
    std::string AddGold;

    void SetData(const std::string& inGold);
    // With the manager's table and record held: lit exactly when a setting of the amount can be claimed; else the
    // point keeps its state.
    void RefreshRemind();
    void OnToogle(bool isOn);

    std::string_view TypeName() const override {
        return "AddGoldContinueToogle";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
};
ENG_RECORD_DECLARE(AddGoldContinueToogle)
ENG_REGISTER_COMPONENT(AddGoldContinueToogle)

} // namespace Game
