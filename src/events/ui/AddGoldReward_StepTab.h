#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// A tab of the stepped top-up's screen, beside its toggle: the step's key, its two texts and the selected mark.
// Turning the toggle on selects the step.
class AddGoldReward_StepTab : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_ADD_GOLD_REWARD_STEP_TAB_FIELDS(F)                                                                          \
    F(eng::Ref<eng::GameObject>, Select)                                                                               \
    F(eng::Ref<eng::ui::Text>, Info1, Info2)
    ENG_DECLARE_FIELDS(GC_ADD_GOLD_REWARD_STEP_TAB_FIELDS)

    std::function<void(const std::string&)> onSelect;
    std::string TargetValue;

    void SetData(const std::string& inTargetValue, const std::string& inInfo1, const std::string& inInfo2);
    void OnValueChange(bool isSelect);
    void SetSelect(bool isSelect);

    std::string_view TypeName() const override {
        return "AddGoldReward_StepTab";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
};
ENG_RECORD_DECLARE(AddGoldReward_StepTab)
ENG_REGISTER_COMPONENT(AddGoldReward_StepTab)

} // namespace Game
