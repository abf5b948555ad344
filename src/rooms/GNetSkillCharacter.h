#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Game {

class DamageInfo;

// The action companion of a networked fighter. So far the AI heartbeat, the HP item and the damage hand-over: the
// HP-item command goes out as a room package whose key "HPIt" holds 1 (kept in SentPackages until the room
// transport lands), and the room's answer applies the item on the fighter's object (the message
// "ProcessUseHPItem", which the skill runner handles); a hit taken here goes out as its record's JSON (kept in
// SentDamages) and the room's rules are told.
class GNetSkillCharacter : public eng::Component {
public:
    static constexpr const char* UseHPItemKey = "HPIt";
    static constexpr const char* HeartBeatKey = "HB";

    // Room packages sent so far: key and integer value.
    std::vector<std::pair<std::string, int>> SentPackages;

    // Asks the room to use the HP item; nothing changes here until the room answers.
    void CmdUseHPItem() { SentPackages.emplace_back(UseHPItemKey, 1); }
    // An AI fighter's heartbeat: a room package with "HB" set to 1; no answer is awaited.
    void CmdAIHeartBeat() { SentPackages.emplace_back(HeartBeatKey, 1); }
    // The room's answer to an HP-item use: applies it on this fighter.
    void OnUseHPItemAnswer() { gameObject().SendMessage("ProcessUseHPItem"); }

    // Damage messages sent so far: each record's JSON by its field names.
    std::vector<std::string> SentDamages;
    // A hit or heal on this fighter: unless it comes from a status (each client ticks statuses itself), the
    // record goes to the room; the room's rules are told in every case.
    void OnDamage(const DamageInfo& inInfo);

    std::string_view TypeName() const override { return "GNetSkillCharacter"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(GNetSkillCharacter)

} // namespace Game
