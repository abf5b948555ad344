#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// One test player of the settings asset "TestPlayerData": the account's name, level and currencies, and two
// fighters, each with a character id, a model name (empty keeps the character's own), a level, five normal skills,
// the skills of the five hot keys, a charge and a change skill. Skill ids are the skill table's text ids.
class TestPlayerDataEditor {
public:
    std::string AccountName;
    int AccountLevel = 1;
    int AccountGold = 0;
    int AccountMoney = 0;
    int AcocuntDKP = 0;
    int FirstBattleCharStaticID = 0;
    std::string FirstBattleCharModelName;
    int FirstBattleCharLevel = 1;
    std::string FirstBattleCharA;
    std::string FirstBattleCharAA;
    std::string FirstBattleCharAAA;
    std::string FirstBattleCharAAAA;
    std::string FirstBattleCharAAAAA;
    std::string FirstBattleCharB;
    std::string FirstBattleCharAB;
    std::string FirstBattleCharAAB;
    std::string FirstBattleCharAAAB;
    std::string FirstBattleCharAAAAB;
    std::string FirstBattleCharChargeSkillID;
    std::string FirstBattleCharChangeSkillID;
    int SecondBattleCharStaticID = 0;
    std::string SecondBattleCharModelName;
    int SecondBattleCharLevel = 1;
    std::string SecondBattleCharA;
    std::string SecondBattleCharAA;
    std::string SecondBattleCharAAA;
    std::string SecondBattleCharAAAA;
    std::string SecondBattleCharAAAAA;
    std::string SecondBattleCharB;
    std::string SecondBattleCharAB;
    std::string SecondBattleCharAAB;
    std::string SecondBattleCharAAAB;
    std::string SecondBattleCharAAAAB;
    std::string SecondBattleCharChargeSkillID;
    std::string SecondBattleCharChangeSkillID;

    // The five hot-key skill ids joined by ",", in hot-key order.
    std::string FirstBattleCharHotKeyList() const {
        return Join(
            {FirstBattleCharB, FirstBattleCharAB, FirstBattleCharAAB, FirstBattleCharAAAB, FirstBattleCharAAAAB});
    }
    std::string SecondBattleCharHotKeyList() const {
        return Join(
            {SecondBattleCharB, SecondBattleCharAB, SecondBattleCharAAB, SecondBattleCharAAAB, SecondBattleCharAAAAB});
    }
    // A copy of the record.
    std::shared_ptr<TestPlayerDataEditor> Clone() const { return std::make_shared<TestPlayerDataEditor>(*this); }

private:
    static std::string Join(std::initializer_list<std::string> ids) {
        std::string joined;
        for (const std::string& id : ids) {
            if (&id != ids.begin()) joined += ',';
            joined += id;
        }
        return joined;
    }
};

ENG_RECORD(TestPlayerDataEditor, ENG_FIELD(AccountName), ENG_FIELD(AccountLevel), ENG_FIELD(AccountGold),
           ENG_FIELD(AccountMoney), ENG_FIELD(AcocuntDKP), ENG_FIELD(FirstBattleCharStaticID),
           ENG_FIELD(FirstBattleCharModelName), ENG_FIELD(FirstBattleCharLevel), ENG_FIELD(FirstBattleCharA),
           ENG_FIELD(FirstBattleCharAA), ENG_FIELD(FirstBattleCharAAA), ENG_FIELD(FirstBattleCharAAAA),
           ENG_FIELD(FirstBattleCharAAAAA), ENG_FIELD(FirstBattleCharB), ENG_FIELD(FirstBattleCharAB),
           ENG_FIELD(FirstBattleCharAAB), ENG_FIELD(FirstBattleCharAAAB), ENG_FIELD(FirstBattleCharAAAAB),
           ENG_FIELD(FirstBattleCharChargeSkillID), ENG_FIELD(FirstBattleCharChangeSkillID),
           ENG_FIELD(SecondBattleCharStaticID), ENG_FIELD(SecondBattleCharModelName), ENG_FIELD(SecondBattleCharLevel),
           ENG_FIELD(SecondBattleCharA), ENG_FIELD(SecondBattleCharAA), ENG_FIELD(SecondBattleCharAAA),
           ENG_FIELD(SecondBattleCharAAAA), ENG_FIELD(SecondBattleCharAAAAA), ENG_FIELD(SecondBattleCharB),
           ENG_FIELD(SecondBattleCharAB), ENG_FIELD(SecondBattleCharAAB), ENG_FIELD(SecondBattleCharAAAB),
           ENG_FIELD(SecondBattleCharAAAAB), ENG_FIELD(SecondBattleCharChargeSkillID),
           ENG_FIELD(SecondBattleCharChangeSkillID))

// The JSON text of the asset: test players by key.
class TestPlayerDataListEditor {
public:
    std::map<std::string, std::shared_ptr<TestPlayerDataEditor>> PlayerList;
};

ENG_RECORD(TestPlayerDataListEditor, ENG_FIELD(PlayerList))

} // namespace Game
