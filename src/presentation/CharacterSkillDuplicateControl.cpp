/*
 * Keeps, per duplicate type, the missiles of one skill use and finishes those of the use before.
 * CreateMissile compares ticks: an equal value adds to the list, a different one first retires the
 * old list. DestoryMissile takes single missiles out again, also while CreateMissile is finishing
 * them. The type is the map key in both, so it must not change while a missile is kept.
 */
#include "presentation/CharacterSkillDuplicateControl.h"

#include <algorithm>

#include "combat/CharacterControl.h"
#include "combat/MissileControl.h"
#include "engine/core/GameObject.h"

namespace Game {

CharacterSkillDuplicateControl& CharacterSkillDuplicateControl::Of(CharacterControl& fighter) {
    if (auto* keeper = fighter.gameObject().GetComponent<CharacterSkillDuplicateControl>()) return *keeper;
    return *fighter.gameObject().AddComponent<CharacterSkillDuplicateControl>();
}

void CharacterSkillDuplicateControl::CreateMissile(MissileControl* missile, std::int64_t ticks) {
    if (!missile || missile->DuplicateType.empty()) return;
    DuplicateList& list = DuplicateMap[missile->DuplicateType];
    if (list.Ticks != ticks) {
        // Finishing puts each missile away, which calls back into DestoryMissile: work on a copy.
        const auto older = std::move(list.Missiles);
        list.Missiles.clear();
        list.Ticks = ticks;
        // A pooled missile may since have been reused by another fighter: only live missiles of this fighter go.
        const CharacterControl* owner = gameObject().GetComponent<CharacterControl>();
        for (const auto& ref : older) {
            MissileControl* old = ref.Get();
            // The new missile may be a reused object that still stands in the old list, so it must
            // not be finished here.
            if (old && old != missile && old->gameObject().activeSelf() && old->m_SourceCharacter.Get() == owner)
                old->Finish(nullptr, false);
        }
    }
    DuplicateList& current = DuplicateMap[missile->DuplicateType];
    current.Ticks = ticks;
    current.Missiles.emplace_back(missile);
}

void CharacterSkillDuplicateControl::DestoryMissile(MissileControl* missile) {
    if (!missile || missile->DuplicateType.empty()) return;
    const auto found = DuplicateMap.find(missile->DuplicateType);
    if (found == DuplicateMap.end()) return;
    // References to destroyed missiles go as well. The emptied entry stays with its ticks, so
    // later missiles of the same use still match it.
    std::erase_if(found->second.Missiles,
                  [missile](const eng::Ref<MissileControl>& ref) { return !ref.Get() || ref.Get() == missile; });
}

} // namespace Game
