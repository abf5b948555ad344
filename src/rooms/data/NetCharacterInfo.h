#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class BattleBuff;
class CharacterData;

// The description of a networked fighter that travels in its spawn announcement (by field name, short keys
// applied): who it counts for, what kind of fighter it is, its name (a monster's is the name other clients find
// their own copy by) and its full data, which the receiver builds a remote fighter from.
class NetCharacterInfo {
public:
    // The member the spawn snapshot removes after writing: the data travels only under its short key.
    static constexpr const char* CharacterDataKey = "Data";

    std::string CharID;
    std::string ScoreID;
    bool IsMonster = false;
    bool IsAI = false;
    bool ChangeCharacterVisible = false;
    std::string Name;
    bool IsPart = false;
    bool IsEnemy = false;
    std::string SkinID;
    std::string PetID;
    std::shared_ptr<Game::CharacterData> Data;
    std::shared_ptr<Game::BattleBuff> BBuff;
};
ENG_RECORD_DECLARE(NetCharacterInfo)

} // namespace Game
