#include "rooms/GNetSkillCharacter.h"

#include <nlohmann/json.hpp>

#include "combat/DamageInfo.h"
#include "net/json/JsonSerializer.h"
#include "rooms/GNetCharacter.h"

namespace Game {

void GNetSkillCharacter::OnDamage(const DamageInfo& inInfo) {
    if (!inInfo.SourceStatus()) SentDamages.push_back(JsonSerializer::SerializeToJson(inInfo).dump());
    auto* net = gameObject().GetComponent<GNetCharacter>();
    if (net && net->BattlePolicy) net->BattlePolicy->OnDamaged(*net, inInfo);
}

} // namespace Game
