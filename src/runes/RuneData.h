#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;
class RuneLevelStaticData;
class RuneStaticData;

// The rune part of an owned item, as the game server keeps it.
class RuneData {
public:
    std::string RuneID;
    int Level = 0;
    std::string MainAttrID;
    std::map<std::string, float> SubAttrMap;
    int Exp = 0;

    std::shared_ptr<Game::RuneStaticData> RuneStaticData() const;
    // The rune's current level row; null when missing.
    std::shared_ptr<Game::RuneLevelStaticData> RuneNowLevelStaticData() const;
    // The experience of every level below Level plus Exp.
    int TotalExp() const;
    // The rune's attributes as one new row: the main attribute at the rune's level, then each sub-attribute's row
    // at its value. A rune whose MainAttrID does not resolve has no attributes at all.
    std::shared_ptr<Game::AttributeStaticData> AttributeData() const;
};
ENG_RECORD_DECLARE(RuneData)

} // namespace Game
