/*
 * Highlights tutorial tips when the player uses a skill and shows the decorations that fit the
 * account level. OnSkillUse sorts a skill id into button or normal attack, and both paths end in
 * Highlight, which takes an effect from the pool and hangs it under the tip. The pool's only free
 * mark is an effect's own active flag, so hiding an effect is what releases it.
 */
#include "quests/ui/TeachingUIControl.h"

#include <algorithm>
#include <optional>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "core/MiscSetting.h"
#include "core/ui/ShowObject.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/core/Ref.h"
#include "presentation/UserControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {
void ShowAll(const std::vector<eng::Ref<eng::GameObject>>& objects, bool shown) {
    for (const auto& object : objects)
        if (object) object->SetActive(shown);
}

// The index of the id in the list, or none.
std::optional<std::size_t> IndexOf(const std::vector<std::string>& list, const std::string& id) {
    const auto at = std::find(list.begin(), list.end(), id);
    return at == list.end() ? std::nullopt : std::optional<std::size_t>(at - list.begin());
}
} // namespace

void TeachingUIControl::OnSkillUse(BattleStageControl* inBattle, const std::string& inSkillID) {
    // The fighter is optional, the input is not: without a fighter the skill buttons are still
    // checked, against an empty list of normal attacks.
    const UserControl* input = inBattle ? inBattle->UserControl.Get() : nullptr;
    if (!input) return;
    const CharacterControl* fighter = input->CharacterControl.Get();
    static const std::vector<std::string> none;
    const auto& normals = fighter && fighter->CharacterData ? fighter->CharacterData->NormalSkillList() : none;
    OnSkillUse(inSkillID, input->Skills, normals);
}

void TeachingUIControl::OnSkillUse(const std::string& inSkillID, const std::vector<std::string>& inSkillButtons,
                                   const std::vector<std::string>& inNormalSkills) {
    // The buttons are searched first, so an id found in both lists counts as a button.
    if (const auto button = IndexOf(inSkillButtons, inSkillID))
        ShowSkillTip(*button);
    else if (const auto normal = IndexOf(inNormalSkills, inSkillID))
        ShowNormalSkillTip(*normal);
}

void TeachingUIControl::ShowSkillTip(std::size_t i) {
    // Returns before the hiding loop, so a button without a group leaves the current highlights
    // on.
    if (i >= SkillTips.size()) return;
    for (const auto& effect : _SkillTipButtonEffects)
        Show(effect, false);
    if (gameObject().activeInHierarchy()) StartCoroutine(CoShowSkillTip(i));
}

eng::Routine TeachingUIControl::CoShowSkillTip(std::size_t i) {
    co_yield eng::WaitEndOfFrame{};
    // Looked up again after the wait, because SkillTips may have been emptied in the meantime, as
    // OnDestroy does.
    eng::GameObject* group = i < SkillTips.size() ? SkillTips[i].Get() : nullptr;
    if (!group) co_return;
    for (eng::GameObject* tip : group->Children())
        if (tip) Highlight(*tip);
}

void TeachingUIControl::ShowNormalSkillTip(std::size_t j) {
    for (const auto& group : SkillTips) {
        if (!group) continue;
        // For j = 2 a group needs at least four children: three do not satisfy 3 > 3, so the last
        // child is left out.
        const std::vector<eng::GameObject*> tips = group->Children();
        // The last child of a group is never a normal attack's tip.
        if (tips.size() > j + 1 && tips[j]) Highlight(*tips[j]);
    }
}

eng::GameObject* TeachingUIControl::FreeEffect() {
    // References to destroyed effects go first, since the loop below dereferences each entry
    // without a check.
    std::erase_if(_SkillTipButtonEffects, [](const eng::Ref<eng::GameObject>& effect) { return !effect; });
    for (const auto& effect : _SkillTipButtonEffects)
        if (!effect->activeSelf()) return effect.Get();
    eng::GameObject* made =
        UiAssetLoader::InstantiateUnder(MiscSetting::Instance().SkillTipButtonEffect, &gameObject());
    if (made) _SkillTipButtonEffects.emplace_back(made);
    return made;
}

void TeachingUIControl::Highlight(eng::GameObject& tip) {
    eng::GameObject* effect = FreeEffect();
    if (!effect) return;
    // Activated at once, so that the next FreeEffect call does not hand out the same effect for
    // another tip.
    effect->SetActive(true);
    // The effect keeps its own local placement under the tip.
    effect->SetParent(&tip, false);
}

void TeachingUIControl::OnEnable() {
    const AccountData* data = AccountRecord();
    if (!data || !data->Info) return;
    const int level = data->Info->Level;
    ShowAll(C2Obj, level >= ChapterLevel2);
    ShowAll(C3Obj, level >= ChapterLevel3);
    ShowAll(C4Obj, level >= ChapterLevel4);
    ShowAll(C5Obj, level >= ChapterLevel5);
    // The decoration lists add up as the level rises, while the backgrounds use half-open ranges.
    // With ascending thresholds at most one background shows, and a level equal to a threshold
    // already belongs to the higher chapter.
    Show(C2Bg, level >= ChapterLevel2 && level < ChapterLevel3);
    Show(C3Bg, level >= ChapterLevel3 && level < ChapterLevel4);
    Show(C4Bg, level >= ChapterLevel4 && level < ChapterLevel5);
    Show(C5Bg, level >= ChapterLevel5);
}

void TeachingUIControl::OnDestroy() {
    _SkillTipButtonEffects.clear();
    SkillTips.clear();
}

ENG_RECORD_DEFINE(TeachingUIControl, ENG_FIELD(SkillTips), ENG_FIELD(SkillTipObject), ENG_FIELD(C2Obj),
                  ENG_FIELD(C3Obj), ENG_FIELD(C4Obj), ENG_FIELD(C5Obj), ENG_FIELD(C2Bg), ENG_FIELD(C3Bg),
                  ENG_FIELD(C4Bg), ENG_FIELD(C5Bg))

} // namespace Game
