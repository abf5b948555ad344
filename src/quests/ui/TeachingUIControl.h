#pragma once

#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"

namespace Game {

class BattleStageControl;

// The battle tutorial panel: one at a time (Live), behind the other battle panels, hidden and shown around
// wave dialogs. Told of every skill the player uses, it marks that skill's tips with highlight effects: a skill
// button's tip group (the effects of the previous skill go first), or a normal attack's tip in every group
// (added to those shown). Effects are pooled: a hidden one is reused before a new one is made from the build's
// SkillTipButtonEffect template. When enabled with the account loaded, it shows the chapter decorations of the
// account's level.
class TeachingUIControl : public Panel<TeachingUIControl> {
public:
    static constexpr const char* Name = "UI/Teahcing/TeachingUIControl";
    // The account levels from which the chapter decorations show.
    static constexpr int ChapterLevel2 = 0, ChapterLevel3 = 0, ChapterLevel4 = 0, ChapterLevel5 = 0;

    // One entry per tip group; an entry's children stand over the skill buttons, one per button index.
    std::vector<eng::Ref<eng::GameObject>> SkillTips;
    // The part that holds the tips (hidden in the newbie scene).
    eng::Ref<eng::GameObject> SkillTipObject;
    // The chapter decorations.
    std::vector<eng::Ref<eng::GameObject>> C2Obj, C3Obj, C4Obj, C5Obj;
    eng::Ref<eng::GameObject> C2Bg, C3Bg, C4Bg, C5Bg;

    void OnWaveStart(const std::string& /*inWaveName*/) {}
    void OnWaveEnd(const std::string& /*inWaveName*/) {}
    // A skill the controlled fighter of the battle used, by its id: checked against the battle input's skill
    // buttons and the main fighter's normal attacks; nothing without a battle.
    void OnSkillUse(BattleStageControl* inBattle, const std::string& inSkillID);
    // The same against the given lists: a skill button's tip when the id is a button's, else a normal attack's.
    void OnSkillUse(const std::string& inSkillID, const std::vector<std::string>& inSkillButtons,
                    const std::vector<std::string>& inNormalSkills);
    // Marks the tips of skill button i at the end of the frame, after hiding every effect; nothing for a button
    // without a tip group.
    void ShowSkillTip(std::size_t i);
    // Adds an effect under child j of every tip group that has more than j + 1 children.
    void ShowNormalSkillTip(std::size_t j);

    // The effects made so far (hidden ones are free).
    const std::vector<eng::Ref<eng::GameObject>>& SkillTipButtonEffects() const { return _SkillTipButtonEffects; }

    void OnEnable() override;
    void OnDestroy() override;

private:
    eng::Routine CoShowSkillTip(std::size_t i);
    // A free effect, made when none is; null when the template cannot be made.
    eng::GameObject* FreeEffect();
    void Highlight(eng::GameObject& tip);

    std::vector<eng::Ref<eng::GameObject>> _SkillTipButtonEffects;
};
ENG_RECORD_DECLARE(TeachingUIControl)
ENG_REGISTER_COMPONENT(TeachingUIControl)

} // namespace Game
