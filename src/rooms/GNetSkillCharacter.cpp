#include "rooms/GNetSkillCharacter.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "character/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/DamageInfo.h"
#include "combat/UseSkillInfo.h"
#include "net/json/JsonSerializer.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetMoveCharacter.h"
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

void GNetSkillCharacter::InitControlState(Game::CharacterControl* inFighter) {
    if (!inFighter || !IsServer()) return;
    auto* net = gameObject().GetComponent<GNetCharacter>();
    if (GNetMoveCharacter* move = net ? net->NetMoveCharacter.Get() : nullptr) move->CmdMove(false);
}

void GNetSkillCharacter::CmdChangeRole(GNetCharacter* inPrevious) {
    auto* net = gameObject().GetComponent<GNetCharacter>();
    if (!net) return;
    const Game::CharacterControl* fighter = net->CharacterControl.Get();
    const std::int64_t hp = fighter && fighter->CharacterData ? fighter->CharacterData->NowHP() : 0;
    nlohmann::ordered_json package = CreatePackage();
    package[ChangeRoleKey] =
        nlohmann::ordered_json::array({inPrevious ? inPrevious->NetObjectID() : std::string(), hp});
    SendToRoom(package);
    if (RoomBattlePolicy* policy = net->Policy()) policy->OnChangeVisible(*net);
}

} // namespace Game
