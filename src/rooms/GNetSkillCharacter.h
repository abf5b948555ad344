#pragma once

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
class UseSkillInfo;

// The action companion of a networked fighter. So far the AI heartbeat, the HP item, the pet skill, skill uses,
// the entrance motion, wave switches and the damage hand-over: the
// HP-item command goes out as a room package whose key "HPIt" holds 1 (kept in SentPackages until the room
// transport lands), and the room's answer applies the item on the fighter's object (the message
// "ProcessUseHPItem", which the skill runner handles); a hit taken here goes out as its record's JSON (kept in
// SentDamages) and the room's rules are told.
class GNetSkillCharacter : public NetComponent {
public:
    static constexpr const char* UseHPItemKey = "HPIt";
    static constexpr const char* HeartBeatKey = "HB";
    static constexpr const char* EnterMotionKey = "EnterAni";
    static constexpr const char* EnableWaveKey = "Wa";
    static constexpr const char* PetSkillKey = "PSk";
    static constexpr const char* ChangeRoleKey = "CRole";

    // Room packages sent so far: key and integer value.
    std::vector<std::pair<std::string, int>> SentPackages;

    // Asks the room to use the HP item; nothing changes here until the room answers.
    void CmdUseHPItem() { SentPackages.emplace_back(UseHPItemKey, 1); }
    // An AI fighter's heartbeat: a room package with "HB" set to 1; no answer is awaited.
    void CmdAIHeartBeat() { SentPackages.emplace_back(HeartBeatKey, 1); }
    // Asks the room to run the fighter's pet skill on every client (this one included, when the room answers).
    void CmdPetSkill() { SentPackages.emplace_back(PetSkillKey, 1); }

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
    // A daze motion began or ended on this fighter: the peers replay it (kept as the motion and loop flag until
    // the room transport lands).
    void OnDaze(const std::string& motion, bool loop) { DazeMotions.emplace_back(motion, loop); }
    void OnDazeStop() { ++DazeStops; }
    std::vector<std::pair<std::string, bool>> DazeMotions;
    int DazeStops = 0;
    // A skill use of this fighter: goes to the room when this client drives the fighter in a room (a player of
    // this client or a monster owned here), kept as the skill id until the room transport lands; nothing
    // otherwise. The peers show a pet's normal attack from it.
    void OnUseSkill(const UseSkillInfo& inInfo);
    std::vector<std::string> SentSkillUses;

    // The fighter's control state at binding: an owned fighter sends a movement update (unforced).
    void InitControlState(Game::CharacterControl* inFighter);
    // This fighter became its team's visible one in place of the previous: the room hears "CRole" with the
    // previous fighter's object id and this fighter's HP, and the rules are told.
    void CmdChangeRole(Game::GNetCharacter* inPrevious);

    std::string_view TypeName() const override { return "GNetSkillCharacter"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(GNetSkillCharacter)

// The action companion of a room link (its own reference, else the one on its object); none without a link.
GNetSkillCharacter* NetSkillCharacterOf(GNetCharacter* inLink);

} // namespace Game
