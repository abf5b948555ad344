#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "rooms/NetComponent.h"

namespace Game {

class CharacterControl;
class DamageInfo;
class GNetCharacter;
class GNetSkillUseInfo;
class UseSkillInfo;

// The action companion of a networked fighter: sends what its fighter does and suffers as component commands
// (skill casts, pet skills, HP items, hits, waves, role changes, entrance and daze motions, the AI heartbeat) and
// replays the peers' commands on the local copy. Every command sent is also written down in the Sent* lists below
// (this client's own log of what went to the room). "PSk" and "HPIt" act only when the room returns them; "HP" and
// the HP and shell of a hit come from the room server, which keeps the authoritative HP.
class GNetSkillCharacter : public NetComponent {
public:
    static constexpr const char* UseSkillKey = "Sk";
    static constexpr const char* DamageKey = "Da";
    static constexpr const char* DeadKey = "Dead";
    static constexpr const char* HPKey = "HP";
    static constexpr const char* DazeKey = "Daze";
    static constexpr const char* StopDazeKey = "NoDaze";
    static constexpr const char* UseHPItemKey = "HPIt";
    static constexpr const char* HeartBeatKey = "HB";
    static constexpr const char* EnterMotionKey = "EnterAni";
    static constexpr const char* EnableWaveKey = "Wa";
    static constexpr const char* PetSkillKey = "PSk";
    static constexpr const char* ChangeRoleKey = "CRole";

    // Room packages sent so far: key and integer value.
    std::vector<std::pair<std::string, int>> SentPackages;

    // Asks the room to use the HP item; nothing changes here until the room answers.
    void CmdUseHPItem() { SendFlag(UseHPItemKey); }
    // An AI fighter's heartbeat: a room package with "HB" set to 1; no answer is awaited.
    void CmdAIHeartBeat() { SendFlag(HeartBeatKey); }
    // Asks the room to run the fighter's pet skill on every client (this one included, when the room answers).
    void CmdPetSkill() { SendFlag(PetSkillKey); }

    // Room messages sent so far: key and the value as compact JSON.
    std::vector<std::pair<std::string, std::string>> SentMessages;
    // The fighter's entrance motion for the peers: "EnterAni" with the empty text.
    void CmdEnterMotion();
    // A wave enabled or disabled here: "Wa" with [enable flag, wave name, reference fighter's network id].
    void CmdEnableWave(bool inEnable, const std::string& inWaveName, const std::string& inReference);

    // The room's answer to an HP-item use: applies it on this fighter.
    void OnUseHPItemAnswer() { gameObject().SendMessage("ProcessUseHPItem"); }
    // The room's answer to a pet-skill request: runs the pet skill of this fighter's pet.
    // (the message "ProcessPetSkill", which the skill runner handles).
    void OnPetSkillAnswer() { gameObject().SendMessage("ProcessPetSkill"); }

    // Damage messages sent so far: each record's JSON by its field names.
    std::vector<std::string> SentDamages;
    // A hit or heal on this fighter: unless it comes from a status (each client ticks statuses itself), the
    // record goes to the room; the room's rules are told in every case.
    void OnDamage(const DamageInfo& inInfo);
    // A daze motion began or ended on this fighter: when owned, the peers replay it ("Daze" with the motion, the
    // loop flag and the facing in whole degrees; "NoDaze").
    void OnDaze(const std::string& motion, bool loop);
    void OnDazeStop();
    std::vector<std::pair<std::string, bool>> DazeMotions;
    int DazeStops = 0;
    // A skill use of this fighter: goes to the room as "Sk" when this client drives the fighter in a room (a
    // player of this client or a monster owned here; the skill id is written down); nothing otherwise. The peers
    // show a pet's normal attack from it.
    void OnUseSkill(const UseSkillInfo& inInfo);
    std::vector<std::string> SentSkillUses;

    // The fighter's control state at binding: an owned fighter sends a movement update (unforced).
    void InitControlState(Game::CharacterControl* inFighter);
    // This fighter became its team's visible one in place of the previous: the room hears "CRole" with the
    // previous fighter's object id and this fighter's HP, and the rules are told.
    void CmdChangeRole(Game::GNetCharacter* inPrevious);

    // A peer's command (a snapshot reads alike): "HP" first, even without a fighter; the rest only with one, and
    // "Dead" ends the reading before "PSk", which ends it before "HPIt".
    void OnCommand(const nlohmann::ordered_json& inData) override;
    void OnDeserialize(const nlohmann::ordered_json& inData) override { OnCommand(inData); }

    // The replays of the peers' commands on this fighter.
    void RpcUseSkill(const GNetSkillUseInfo& inInfo);
    void RpcOnDamage(const std::shared_ptr<DamageInfo>& inInfo);
    // The room server's HP: above 0 revives a dead fighter first; 0 or less kills a living one through the damage
    // path. A value past the maximum is clamped to it and logged.
    void RpcHP(std::int64_t inHP);
    void RpcChangeRole(const std::string& inPreviousObjectID);
    void RpcEnableWave(bool inEnable, const std::string& inWaveName, const std::string& inReference);
    void RpcPetSkill();
    void RpcUseHPItem();
    void RpcEnterMotion();
    void RpcDaze(const std::string& inMotion, bool inLoop, float inFacing);
    void RpcStopDaze();

    // The bound fighter of this object, none before binding.
    Game::CharacterControl* Character();

    std::string_view TypeName() const override { return "GNetSkillCharacter"; }
    bool WantsUpdate() const override { return false; }

private:
    void SendFlag(const char* inKey);
    void SendCommand(const char* inKey, nlohmann::ordered_json inValue);
};
ENG_REGISTER_COMPONENT(GNetSkillCharacter)

// The action companion of a room link (its own reference, else the one on its object); none without a link.
GNetSkillCharacter* NetSkillCharacterOf(GNetCharacter* inLink);

} // namespace Game
