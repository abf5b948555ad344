// The missile hits a fighter takes, recorded until the damage reception turns them into damage.

#include "combat/CharacterDamageControl.h"
#include "combat/MissileControl.h"
#include "combat/SkillTriggerStaticData.h"
#include "engine/core/Time.h"

namespace Game {

void CharacterDamageControl::OnMissileHit(MissileControl* missile, eng::Component* proxy) {
    if (!missile) return;
    MissileHit hit;
    hit.Missile = missile;
    hit.Proxy = proxy;
    if (const auto& row = missile->SkillTriggerStaticData) {
        hit.SkillID = row->SKILL_ID;
        hit.TriggerIndex = row->INDEX;
    }
    hit.Time = static_cast<float>(eng::Time::time());
    MissileHits.push_back(std::move(hit));
}

} // namespace Game
