#include "rooms/GNetSkillCharacter.h"

#include <nlohmann/json.hpp>

#include "combat/DamageInfo.h"
#include "combat/UseSkillInfo.h"
#include "net/json/JsonSerializer.h"
#include "rooms/GNetCharacter.h"
#include "rooms/RoomBattlePolicy.h"
#include "rooms/RoomNetworkManager.h"

namespace Game {

void GNetSkillCharacter::OnDamage(const DamageInfo& inInfo) {
    if (!inInfo.SourceStatus()) SentDamages.push_back(JsonSerializer::SerializeToJson(inInfo).dump());
    auto* net = gameObject().GetComponent<GNetCharacter>();
    if (RoomBattlePolicy* policy = net ? net->Policy() : nullptr) policy->OnDamaged(*net, inInfo);
}

GNetSkillCharacter* NetSkillCharacterOf(GNetCharacter* inLink) {
    if (!inLink) return nullptr;
    GNetSkillCharacter* skills = inLink->NetSkillCharacter.Get();
    return skills ? skills : inLink->gameObject().GetComponent<GNetSkillCharacter>();
}

void GNetSkillCharacter::CmdEnterMotion() {
    SentMessages.emplace_back(EnterMotionKey, nlohmann::json(std::string()).dump());
}

void GNetSkillCharacter::CmdEnableWave(bool inEnable, const std::string& inWaveName, const std::string& inReference) {
    SentMessages.emplace_back(EnableWaveKey, nlohmann::json::array({inEnable, inWaveName, inReference}).dump());
}

void GNetSkillCharacter::OnUseSkill(const UseSkillInfo& inInfo) {
    if (!RoomNetworkManager::Instance()) return;
    auto* net = gameObject().GetComponent<GNetCharacter>();
    if (!net) return;
    const ENetCharacterType type = net->NetCharacterType();
    if (type != ENetCharacterType::LocalPlayer && type != ENetCharacterType::ServerMonster) return;
    SentSkillUses.push_back(inInfo.SkillID);
}

} // namespace Game
