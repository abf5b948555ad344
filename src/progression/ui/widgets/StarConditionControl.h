#pragma once

#include <string>

#include "core/ui/PanelKit.h"
#include "engine/math/Color.h"

namespace Game {

// One star-condition row: the condition text and its progress tinted by whether the condition is met, the earned
// star's mark (only where stars are shown), and the reward icon and count of that star, set only for a reward.
class StarConditionControl final : public Panel<StarConditionControl> {
public:
    static constexpr const char* Name = "UI/Stage/StarConditionControl";

#define GC_STAR_CONDITION_CONTROL_FIELDS(F)                                                                            \
    F(eng::Ref<eng::ui::Text>, ConditionText, ProgressText)                                                            \
    F(eng::Ref<eng::ui::Image>, FinishIcon, RewardIcon)                                                                \
    F(eng::Ref<eng::ui::Text>, RewardCount)
    ENG_DECLARE_FIELDS(GC_STAR_CONDITION_CONTROL_FIELDS)
    bool _IsFinish = false;
    bool _IsShowStar = false;
    eng::Color FinishColor = eng::Color::white;
    eng::Color NoFinishColor = eng::Color::gray;

    // An empty icon path or a count of 0 leaves the reward icon and count as they were.
    void SetCondition(const std::string& inCondition, const std::string& inProgress, bool IsFinish, bool IsShowStar,
                      const std::string& IconFullName, int theRewardCount);
};
ENG_RECORD_DECLARE(StarConditionControl)
ENG_REGISTER_COMPONENT(StarConditionControl)

} // namespace Game
