#pragma once

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace Game {

class UseSkillInfo;

// The pips beside the attack buttons: one A pip per combo or collect step reached, the B mark with a highlight
// effect and the name of the skill used; each display hides itself after its show time.
class BattleSkillPointUI : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> APointList;
    eng::Ref<eng::GameObject> BPoint;
    // The highlight effects made at creation: the first under BPoint, then one under each A pip.
    std::vector<eng::Ref<eng::GameObject>> _EffectList;
    // Game time after which every pip is hidden once; only a template sets it.
    float PointDisplayTimeOut = 0;
    eng::Ref<eng::ui::Text> SkillName;
    // The A count shown: -1 at creation and while a new display starts, 0 once the pips are hidden.
    int NowACount = -1;

    // Restarts the display: the first inACount A pips, and with inIsBUse the B mark, its effects and the skill's
    // name; after inShowTime seconds (MiscSetting.CacheSkillCTime when negative; with B a further
    // MiscSetting.CacheSkillCTime_PointDisplay) the pips are hidden, the name 0.25 s later.
    void DisplaySkillPoint(const UseSkillInfo* info, int inACount, bool inIsBUse, float inShowTime = -1);

    std::string_view TypeName() const override { return "BattleSkillPointUI"; }
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    eng::Routine CoDisplay(bool isBUse, float showTime);
    void HidePoints();

    eng::RoutineHandle display_;
};
ENG_RECORD_DECLARE(BattleSkillPointUI)
ENG_REGISTER_COMPONENT(BattleSkillPointUI)

} // namespace Game
