/*
 * Sends a fighter's actions to the room and replays the actions that arrive on the local copy. The
 * On and Cmd methods build a package under a short key and pass it to SendToRoom; OnCommand reads
 * the same keys and hands each value to its Rpc method. The fighter is reached through the
 * GNetCharacter on the same object and may be absent, so the replays look it up each time and do
 * nothing without it. Hits and HP values meet in RpcOnDamage, which also handles death and the
 * handover to a second character. The room's RoomBattlePolicy, when there is one, is told of hits,
 * deaths, revivals and role changes.
 */
#include "rooms/GNetSkillCharacter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterControlProxy.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/DamageInfo.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusData.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "net/json/JsonSerializer.h"
#include "presentation/BloodControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/PetFollowControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetMoveCharacter.h"
#include "rooms/GNetSkillUseInfo.h"
#include "rooms/NetAISetting.h"
#include "rooms/RoomBattlePolicy.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/NetCharacterInfo.h"
#include "stage/BattleStageControl.h"
#include "stage/WaveControl.h"

namespace Game {

namespace {

using ordered_json = nlohmann::ordered_json;

// None without a running stage; the comparisons in RpcOnDamage then treat no fighter as the main
// one.
Game::CharacterControl* MainFighter() {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage ? stage->MainPlayerControl.Get() : nullptr;
}

} // namespace

// For requests whose key says everything; the 1 is a placeholder, as OnCommand tests only that
// such a key is present.
void GNetSkillCharacter::SendFlag(const char* inKey) {
    SentPackages.emplace_back(inKey, 1);
    ordered_json package = CreatePackage();
    package[inKey] = 1;
    SendToRoom(package);
}

void GNetSkillCharacter::SendCommand(const char* inKey, ordered_json inValue) {
    // The text is taken before the value is moved into the package, since a moved-from value would
    // no longer hold the content to log.
    SentMessages.emplace_back(inKey, inValue.dump());
    ordered_json package = CreatePackage();
    package[inKey] = std::move(inValue);
    SendToRoom(package);
}

// Resolved on every call rather than stored, so a fighter bound or replaced later is picked up.
Game::CharacterControl* GNetSkillCharacter::Character() {
    auto* net = gameObject().GetComponent<GNetCharacter>();
    return net ? net->CharacterControl.Get() : nullptr;
}

void GNetSkillCharacter::OnDamage(const DamageInfo& inInfo) {
    if (!inInfo.SourceStatus()) {
        nlohmann::ordered_json record = JsonSerializer::SerializeToJson(inInfo);
        // Logged before the record is moved into the package below.
        SentDamages.push_back(record.dump());
        ordered_json package = CreatePackage();
        package[DamageKey] = std::move(record);
        SendToRoom(package);
    }
    auto* net = gameObject().GetComponent<GNetCharacter>();
    // Outside the status check, so damage from a status reaches the local rules even though it is
    // not sent.
    if (RoomBattlePolicy* policy = net ? net->Policy() : nullptr) policy->OnDamaged(*net, inInfo);
}

GNetSkillCharacter* NetSkillCharacterOf(GNetCharacter* inLink) {
    if (!inLink) return nullptr;
    GNetSkillCharacter* skills = inLink->NetSkillCharacter.Get();
    return skills ? skills : inLink->gameObject().GetComponent<GNetSkillCharacter>();
}

void GNetSkillCharacter::CmdEnterMotion() {
    SendCommand(EnterMotionKey, ordered_json(std::string()));
}

void GNetSkillCharacter::CmdEnableWave(bool inEnable, const std::string& inWaveName, const std::string& inReference) {
    SendCommand(EnableWaveKey, ordered_json::array({inEnable, inWaveName, inReference}));
}

// Other character types are copies whose casts arrive through RpcUseSkill; sending those as well
// would echo them back to the room.
void GNetSkillCharacter::OnUseSkill(const UseSkillInfo& inInfo) {
    if (!RoomNetworkManager::Instance()) return;
    auto* net = gameObject().GetComponent<GNetCharacter>();
    if (!net) return;
    const ENetCharacterType type = net->NetCharacterType();
    if (type != ENetCharacterType::LocalPlayer && type != ENetCharacterType::ServerMonster) return;
    SentSkillUses.push_back(inInfo.SkillID);
    ordered_json package = CreatePackage();
    package[UseSkillKey] = JsonSerializer::SerializeToJson(GNetSkillUseInfo::CreateInfo(*net, inInfo));
    SendToRoom(package);
}

void GNetSkillCharacter::OnDaze(const std::string& motion, bool loop) {
    Game::CharacterControl* fighter = Character();
    if (!fighter || !IsServer()) return;
    DazeMotions.emplace_back(motion, loop);
    // Rounded up to whole degrees, 44.2 becoming 45, because RpcDaze's angle is read as an
    // integer.
    const int facing = static_cast<int>(std::ceil(fighter->transform().rotation().EulerAngles().y));
    SendCommand(DazeKey, ordered_json::array({motion, loop, facing}));
}

void GNetSkillCharacter::OnDazeStop() {
    if (!IsServer()) return;
    ++DazeStops;
    SendCommand(StopDazeKey, ordered_json(std::string()));
}

// The fighter passed in only has to exist; the state sent is read by the movement component from
// its own link. CmdMove is used rather than SyncMoveToServer, so the movement baseline and its
// send gap stay untouched.
void GNetSkillCharacter::InitControlState(Game::CharacterControl* inFighter) {
    if (!inFighter || !IsServer()) return;
    auto* net = gameObject().GetComponent<GNetCharacter>();
    if (GNetMoveCharacter* move = net ? net->NetMoveCharacter.Get() : nullptr) move->CmdMove(false);
}

// Called on the fighter that takes over, with the one it replaces as argument. Without a previous
// link the id is an empty text, and without character data the HP is 0.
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

// One package may hold several keys, and the order of these tests is the order of the replay.
// Array values are read by position, so their layout must match what the sending methods write.
void GNetSkillCharacter::OnCommand(const ordered_json& inData) {
    // Handled first so that a package with both HP and a skill revives a dead fighter before
    // RpcUseSkill, which ignores the dead, looks at it.
    if (inData.contains(HPKey)) RpcHP(inData.at(HPKey).get<std::int32_t>());
    if (!Character()) return;
    if (inData.contains(UseSkillKey)) {
        const auto info = JsonSerializer::Deserialize<GNetSkillUseInfo>(inData.at(UseSkillKey));
        if (info) RpcUseSkill(*info);
    }
    if (inData.contains(DamageKey)) RpcOnDamage(JsonSerializer::Deserialize<DamageInfo>(inData.at(DamageKey)));
    if (inData.contains(EnableWaveKey)) {
        const ordered_json& wave = inData.at(EnableWaveKey);
        RpcEnableWave(wave.at(0).get<bool>(), wave.at(1).get<std::string>(), wave.at(2).get<std::string>());
    }
    if (inData.contains(ChangeRoleKey)) {
        const ordered_json& role = inData.at(ChangeRoleKey);
        (void)role.at(1).get<std::int32_t>();
        RpcChangeRole(role.at(0).get<std::string>());
    }
    // Comes before the daze below, so a package with both keys stops the old motion and then
    // starts the new one.
    if (inData.contains(StopDazeKey)) RpcStopDaze();
    if (inData.contains(EnterMotionKey)) RpcEnterMotion();
    if (inData.contains(DazeKey)) {
        const ordered_json& daze = inData.at(DazeKey);
        RpcDaze(daze.at(0).get<std::string>(), daze.at(1).get<bool>(),
                static_cast<float>(daze.at(2).get<std::int32_t>()));
    }
    if (inData.contains(DeadKey)) return;
    if (inData.contains(PetSkillKey)) {
        RpcPetSkill();
        return;
    }
    if (inData.contains(UseHPItemKey)) RpcUseHPItem();
}

// Prepares the copy, with buffs first and then position, before the skill runs, so that the skill
// starts from the state the sender described.
void GNetSkillCharacter::RpcUseSkill(const GNetSkillUseInfo& inInfo) {
    Game::CharacterControl* fighter = Character();
    if (!fighter || fighter->IsDead()) return;
    if (fighter->CharacterStatusControl)
        for (const std::string& status : inInfo.Buffs)
            fighter->CharacterStatusControl->AddStatusNoNetSync(
                std::make_shared<StatusData>(eng::Ref<Game::CharacterControl>(fighter), status, std::string()));
    auto* net = gameObject().GetComponent<GNetCharacter>();
    // Only another client's player is moved to the sender's point; monsters and parts keep their
    // local place.
    if (net && net->NetCharacterType() == ENetCharacterType::RemotePlayer && !(net->Info && net->Info->IsPart) &&
        !fighter->IsMonster) {
        const eng::Vector3 offset = fighter->transform().position() - inInfo.Position;
        // Compares squares, so the copy jumps when it is more than about 1.41 away. An offset of
        // (1, 0, 1) gives exactly 2 and is left alone; (1.5, 0, 0) gives 2.25 and is corrected.
        if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z > 2)
            fighter->DirectChangePosition(inInfo.Position);
    }
    const std::shared_ptr<UseSkillInfo> use = inInfo.CreateUseSkillInfo();
    Game::CharacterControl* target = use->TargetCharacterControl.Get();
    // A pet's normal attack travels under its owner's id. It is played by the pet's follower and
    // returns in every case, so the owner never performs it, even when the pet, the target or the
    // skill data is not there.
    if (fighter->CharacterData && fighter->CharacterData->EquipingPet &&
        use->SkillID == fighter->CharacterData->PetNormalAttackSkillID()) {
        eng::GameObject* pet = fighter->PetControlObject.Get();
        auto* follower = pet ? pet->GetComponent<PetFollowControl>() : nullptr;
        const auto trigger = SkillTriggerStaticData::GetStaticData(use->SkillID, 0);
        if (follower && target && SkillStaticData::GetStaticData(use->SkillID) && trigger)
            follower->ProcessPetNormalAttack(trigger, target);
        return;
    }
    // The aim is worked out again from the local positions, since the monster and its target may
    // stand elsewhere here than on the sending client.
    if (target && fighter->IsMonster) {
        use->Direction = target->transform().position() - fighter->transform().position();
    }
    if (fighter->CharacterSkillControl) fighter->CharacterSkillControl->UseSkill(use, false, true);
}

// Replays a hit in a fixed order: resolve the source, run the local damage processing, overwrite
// HP and shell with the received values, tell the rules, then deal with death. Death is judged
// after the overwrite, so the received HP decides it and not the local result.
void GNetSkillCharacter::RpcOnDamage(const std::shared_ptr<DamageInfo>& inInfo) {
    Game::CharacterControl* fighter = Character();
    if (!fighter || !inInfo) return;
    // The struck or striking part travels by object name and is turned back into a reference here.
    // If several parts share the name, the last one found is kept.
    if (inInfo->ProxyID && !inInfo->ProxyID->empty())
        for (CharacterControlProxy* part : fighter->gameObject().GetComponentsInChildren<CharacterControlProxy>(true))
            if (part->gameObject().name() == *inInfo->ProxyID) inInfo->SourceCharacterControlProxy.Reset(part);
    Game::CharacterControl* main = MainFighter();
    GNetCharacter* sourceLink =
        inInfo->SourceNetID ? RoomControl::GetCharacterByObjectID(inInfo->SourceNetID) : nullptr;
    if (Game::CharacterControl* source = sourceLink ? sourceLink->CharacterControl.Get() : nullptr) {
        inInfo->SetSourceCharacter(source);
        // Set only for hits between this client's main fighter and a monster, in either direction,
        // and only when the source could be found.
        inInfo->IsDoubleHit = (fighter == main && source->IsMonster) || (source == main && fighter->IsMonster);
    }
    // Hits on a fighter that is already dead stop here, so the death steps below do not run a
    // second time for it.
    if (fighter->IsDead()) return;
    // Hit text appears only when the main fighter gave or took the hit; fights between others stay
    // without it.
    const bool showHitText = main && (main == fighter || main == inInfo->GetSourceCharacter());
    // Read before the damage processing changes it, for the log line below.
    const std::int64_t before = fighter->CharacterData ? fighter->CharacterData->NowHP() : 0;
    if (fighter->CharacterDamageControl) fighter->CharacterDamageControl->ProcessDamage(inInfo, showHitText);
    auto* net = gameObject().GetComponent<GNetCharacter>();
    if (const auto& data = fighter->CharacterData) {
        // The room server fills the HP and shell after the hit; a value out of range is clamped, never applied.
        const std::int64_t max = std::max<std::int64_t>(data->MaxHP(), 0);
        // With a maximum of 1000, a received 1200 becomes 1000 and -5 becomes 0; both are logged.
        const std::int64_t hp = std::clamp<std::int64_t>(inInfo->PreHP, 0, max);
        if (hp != inInfo->PreHP)
            eng::log::Error("room: a hit on {} carries HP {} outside 0..{}; {} is used", NetObjectID(), inInfo->PreHP,
                            max, hp);
        if (inInfo->SHP < 0)
            eng::log::Error("room: a hit on {} carries a negative shell {}; 0 is used", NetObjectID(), inInfo->SHP);
        // Replaces whatever the damage processing above left, so that rounding or stale local
        // stats cannot make this copy drift from the received value.
        data->DirectSetHP(hp);
        data->DirectSetShellValue(std::max(inInfo->SHP, 0));
        eng::log::Info("room: {} hit for {}, HP {} -> {} of {}", net ? net->Name() : std::string(), inInfo->Damage,
                       before, hp, max);
    }
    RoomBattlePolicy* policy = net ? net->Policy() : nullptr;
    if (policy) policy->OnDamaged(*net, *inInfo);
    if (!fighter->IsDead()) return;
    if (fighter->CharacterDamageControl) fighter->CharacterDamageControl->OnDeadAfterDamage();
    // A fighter with a second character hands over on death: the second is shown, announces the
    // change with the dead one as previous, and becomes the AI's new fighter.
    if (GNetCharacter* next = net ? net->AISecondCharacter.Get() : nullptr) {
        if (Game::CharacterControl* nextFighter = next->CharacterControl.Get()) {
            nextFighter->SetChangeCharacterVisible(true);
            if (GNetSkillCharacter* skills = NetSkillCharacterOf(next)) skills->CmdChangeRole(net);
            NetAISetting::Instance().SetNewAI(nextFighter);
        }
        // Cleared even when the second has no bound fighter, so the handover is attempted once.
        net->AISecondCharacter.Reset(nullptr);
    }
    // Told last, when a second character, if there was one, has already taken over.
    if (policy) policy->OnCharacterDead(*net);
}

// Unlike a hit, this sets an absolute value. Does nothing until the fighter and its character data
// exist.
void GNetSkillCharacter::RpcHP(std::int64_t inHP) {
    Game::CharacterControl* fighter = Character();
    if (!fighter || !fighter->CharacterData) return;
    const auto& data = fighter->CharacterData;
    if (inHP > 0) {
        auto* net = gameObject().GetComponent<GNetCharacter>();
        // The revival comes before the HP is written below, so the received value is the one that
        // remains whatever the revival itself sets.
        if (fighter->IsDead()) {
            fighter->ReviveFromDead();
            if (fighter->CharacterStatusControl) fighter->CharacterStatusControl->RemoveAllBadStatus();
            // An existing blood bar is shown again; a new one is requested from the link only when
            // there is none.
            if (fighter->BloodUI)
                fighter->BloodUI->gameObject().SetActive(true);
            else if (net)
                net->ShowBloodBar();
            if (RoomBattlePolicy* policy = net ? net->Policy() : nullptr)
                policy->OnRevive(*net, ordered_json::object());
        }
        // At least 1, so a positive HP can never be clamped down to 0 and leave a revived fighter
        // dead. With a maximum of 300, a received 500 becomes 300.
        const std::int64_t max = std::max<std::int64_t>(data->MaxHP(), 1);
        if (inHP > max) eng::log::Error("room: HP {} for {} is past its maximum {}; clamped", inHP, NetObjectID(), max);
        data->DirectSetHP(std::min(inHP, max));
        return;
    }
    // Already at 0: a repeated death message must not run the death steps again.
    if (data->NowHP() < 1) return;
    // Builds a hit that takes exactly what is left, so a fighter at 250 gets a damage of 250 with
    // a resulting HP of 0. RpcOnDamage then does the rules, the death and the handover as for a
    // real hit. It names no source.
    auto record = std::make_shared<DamageInfo>();
    record->PreHP = 0;
    record->Damage = data->NowHP();
    RpcOnDamage(record);
}

// The receiving side of CmdChangeRole. The previous fighter is hidden and the new one takes its
// position and rotation, so the swap happens on the spot; if the previous one cannot be found, the
// new one is shown where it stands.
void GNetSkillCharacter::RpcChangeRole(const std::string& inPreviousObjectID) {
    Game::CharacterControl* fighter = Character();
    if (!fighter) return;
    GNetCharacter* previous =
        RoomControl::Instance() ? RoomControl::GetCharacterByObjectID(inPreviousObjectID) : nullptr;
    if (Game::CharacterControl* old = previous ? previous->CharacterControl.Get() : nullptr) {
        old->SetChangeCharacterVisible(false);
        fighter->DirectChangePosition(old->transform().position());
        fighter->Rotation(old->transform().rotation(), true);
    }
    fighter->SetChangeCharacterVisible(true);
    auto* net = gameObject().GetComponent<GNetCharacter>();
    if (RoomBattlePolicy* policy = net ? net->Policy() : nullptr) policy->OnChangeVisible(*net);
}

// A wave the stage does not know is ignored. Stopping a wave that is not running does nothing,
// while enabling one that already runs goes to its revive step instead of starting it anew.
void GNetSkillCharacter::RpcEnableWave(bool inEnable, const std::string& inWaveName, const std::string& inReference) {
    BattleStageControl* stage = BattleStageControl::Instance();
    WaveControl* wave = stage ? stage->WaveMap().Find(inWaveName) : nullptr;
    if (!wave) return;
    if (!inEnable) {
        if (wave->WaveEnable) wave->StopWave();
        return;
    }
    // Set before the wave is started or revived, so the reference is in place when either step
    // runs. An unknown id or an unbound link leaves the wave's earlier reference.
    if (!inReference.empty())
        if (GNetCharacter* link = RoomControl::GetCharacterByObjectID(inReference))
            if (Game::CharacterControl* born = link->CharacterControl.Get())
                wave->BornPositionReference.Reset(&born->gameObject());
    if (wave->WaveEnable)
        wave->PrcoessReviveMonster();
    else
        wave->StartWave();
}

// Both go through the fighter's skill runner ("ProcessPetSkill" runs its pet's skill, "ProcessUseHPItem" the item).
void GNetSkillCharacter::RpcPetSkill() {
    if (Game::CharacterControl* fighter = Character()) fighter->gameObject().SendMessage("ProcessPetSkill");
}

void GNetSkillCharacter::RpcUseHPItem() {
    if (Game::CharacterControl* fighter = Character()) fighter->gameObject().SendMessage("ProcessUseHPItem");
}

// The object is activated before its animator is asked for the entrance, as the fighter may still
// be inactive at this point.
void GNetSkillCharacter::RpcEnterMotion() {
    Game::CharacterControl* fighter = Character();
    if (!fighter) return;
    fighter->gameObject().SetActive(true);
    if (Game::CharacterAnimatorControl* animator = fighter->CharacterAnimatorControl()) animator->Enter();
}

// The fighter is turned first so that the motion plays in the sender's direction; the turn happens
// even without an animator.
void GNetSkillCharacter::RpcDaze(const std::string& inMotion, bool inLoop, float inFacing) {
    Game::CharacterControl* fighter = Character();
    if (!fighter) return;
    fighter->Rotation(eng::Quaternion::Euler(0, inFacing, 0), false);
    if (Game::CharacterAnimatorControl* animator = fighter->CharacterAnimatorControl())
        animator->Daze(inMotion, inLoop);
}

void GNetSkillCharacter::RpcStopDaze() {
    Game::CharacterControl* fighter = Character();
    if (!fighter) return;
    if (Game::CharacterAnimatorControl* animator = fighter->CharacterAnimatorControl()) animator->DazeStop();
}

} // namespace Game
