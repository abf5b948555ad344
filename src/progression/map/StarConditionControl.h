#pragma once

#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

// One star-condition row: the condition text, its progress, whether it is met (the star), and the reward icon and
// count of that star.
class StarConditionControl final : public Panel<StarConditionControl> {
public:
    static constexpr const char* Name = "UI/Stage/StarConditionControl";

    eng::Ref<eng::ui::Text> ConditionText;
    eng::Ref<eng::ui::Text> ProgressText;
    eng::Ref<eng::GameObject> FinishObj;
    eng::Ref<eng::GameObject> StarObj;
    eng::Ref<eng::ui::Image> RewardIcon;
    eng::Ref<eng::ui::Text> RewardCount;

    void SetCondition(const std::string& inCondition, const std::string& inProgress, bool isFinished, bool isShowStar,
                      const std::string& inIcon, int inCount);
};
ENG_RECORD(StarConditionControl, ENG_FIELD(ConditionText), ENG_FIELD(ProgressText), ENG_FIELD(FinishObj),
           ENG_FIELD(StarObj), ENG_FIELD(RewardIcon), ENG_FIELD(RewardCount))
ENG_REGISTER_COMPONENT(StarConditionControl)

} // namespace Game
