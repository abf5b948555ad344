#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// One test player of the settings asset "TestPlayerData": two fighters, each with a character id, a model name,
// five normal skills, the hot-key list (comma-separated skill ids), a charge and a change skill.
class TestPlayerDataEditor {
public:
    std::string FirstBattleCharStaticID;
    std::string FirstBattleCharModelName;
    std::string FirstBattleCharA;
    std::string FirstBattleCharAA;
    std::string FirstBattleCharAAA;
    std::string FirstBattleCharAAAA;
    std::string FirstBattleCharAAAAA;
    std::string FirstBattleCharHotKeys;
    std::string FirstBattleCharChargeSkillID;
    std::string FirstBattleCharChangeSkillID;
    std::string SecondBattleCharStaticID;
    std::string SecondBattleCharModelName;
    std::string SecondBattleCharA;
    std::string SecondBattleCharAA;
    std::string SecondBattleCharAAA;
    std::string SecondBattleCharAAAA;
    std::string SecondBattleCharAAAAA;
    std::string SecondBattleCharHotKeys;
    std::string SecondBattleCharChargeSkillID;
    std::string SecondBattleCharChangeSkillID;
};

ENG_RECORD(TestPlayerDataEditor, ENG_FIELD(FirstBattleCharStaticID), ENG_FIELD(FirstBattleCharModelName),
           ENG_FIELD(FirstBattleCharA), ENG_FIELD(FirstBattleCharAA), ENG_FIELD(FirstBattleCharAAA),
           ENG_FIELD(FirstBattleCharAAAA), ENG_FIELD(FirstBattleCharAAAAA), ENG_FIELD(FirstBattleCharHotKeys),
           ENG_FIELD(FirstBattleCharChargeSkillID), ENG_FIELD(FirstBattleCharChangeSkillID),
           ENG_FIELD(SecondBattleCharStaticID), ENG_FIELD(SecondBattleCharModelName), ENG_FIELD(SecondBattleCharA),
           ENG_FIELD(SecondBattleCharAA), ENG_FIELD(SecondBattleCharAAA), ENG_FIELD(SecondBattleCharAAAA),
           ENG_FIELD(SecondBattleCharAAAAA), ENG_FIELD(SecondBattleCharHotKeys),
           ENG_FIELD(SecondBattleCharChargeSkillID), ENG_FIELD(SecondBattleCharChangeSkillID))

// The JSON text of the asset: test players by key.
class TestPlayerDataListEditor {
public:
    std::map<std::string, std::shared_ptr<TestPlayerDataEditor>> PlayerList;
};

ENG_RECORD(TestPlayerDataListEditor, ENG_FIELD(PlayerList))

} // namespace Game
