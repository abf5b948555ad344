#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class CharacterControl;
class FSMAIControl;

// The kind of a room AI entry; the choice of machine does not consult it.
enum class EAIType { King = 0, Normal = 1 };
ENG_ENUM(EAIType, King, Normal)

// One AI choice: fighters of the character id, or carrying the status, run the machine; entries of a higher fight
// value are tried first.
class NetRoleAISetting {
public:
    std::string CharacterID;
    std::string BuffID;
    int FightValue = 0;
    EAIType AIType = EAIType::King;
    // The AI state machine asset's path; empty for none.
    std::string AISetting;
};
ENG_RECORD_DECLARE(NetRoleAISetting)

// The AI settings of fighters that get a new mind during a battle (room AI members, helpers placed again, revived
// or restarted after a camera sequence), from the built-in settings asset "NetAISetting" (no entries when it is
// missing: every fighter keeps its own machine). Main thread.
class NetAISetting {
public:
    static constexpr const char* AssetName = "NetAISetting";

    std::vector<NetRoleAISetting> NetRoleAISettings;

    // The asset, loaded on first use of the current run.
    static NetAISetting& Instance();

    // The machine for the fighter: over the entries by fight value (highest first), the first whose status the
    // fighter carries, else the first of its character id; empty for none.
    std::string GetAIStateContainer(const Game::CharacterControl* inCharacter) const;
    // Replaces the fighter's AI runner with a new one on the chosen machine (GetAIStateContainer, else the
    // fighter's own AIStateContainer, else the machine of the runner it had) and starts it when the fighter is
    // active; the old runner is stopped and destroyed. Returns the new runner; none without a fighter.
    Game::FSMAIControl* SetNewAI(Game::CharacterControl* inCharacter);
    // SetNewAI only for a networked fighter of a room AI member that is not the stage's main fighter.
    void SetNewAIToAICharacter(Game::CharacterControl* inCharacter);
};
ENG_RECORD_DECLARE(NetAISetting)

} // namespace Game
