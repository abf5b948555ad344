#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;
class ItemData;
class LevelEventStaticData;
class PetClassRefrenceStaticData;
class PetLevelRefrenceStaticData;
class PetLoveLevelStaticData;
class PetQuestAbilityStaticData;
class PetStaticData;

// The pet part of an owned pet item, as the game server keeps it, and the rules the client computes from it:
// the level cap, how affection raises the level, the attribute set and the affection band.
class PetData {
public:
    std::string PetID;
    bool Awakened = false;
    int Class = 0;
    int FeelLevel = 1;
    float Feeling = 0;

    PetData() = default;
    // A record of that pet at its starting class (placeholders of pets not owned, previews). A pet id without a
    // Pet row keeps Class 0 and is logged.
    explicit PetData(const std::string& petId);

    // The rows of PetID (the level row of FeelLevel, the class row of Class), looked up on first use and kept
    // for this object's life; a copy looks them up afresh. Null when missing.
    std::shared_ptr<Game::PetStaticData> PetStaticData() const;
    std::shared_ptr<Game::PetClassRefrenceStaticData> PetClassRefrenceStaticData() const;
    std::shared_ptr<Game::PetLevelRefrenceStaticData> PetLevelRefrenceStaticData() const;
    std::shared_ptr<Game::PetQuestAbilityStaticData> PetQuestAbilityStaticData() const;
    // The love row of FeelLevel (and of FeelLevel + 1), looked up on every call.
    std::shared_ptr<Game::PetLoveLevelStaticData> PetLoveLevelStaticData() const;
    std::shared_ptr<Game::PetLoveLevelStaticData> NextLevelStaticData() const;

    // The smaller of the class row's MaxLv and the account level row's PetLvRestrict; 0 (logged) without a
    // class row, the class cap alone without an account level row.
    int MaxLevel(const LevelEventStaticData* accountLevel) const;
    // True without a class row, else when FeelLevel has reached MaxLevel.
    bool IsMaxLevel(const LevelEventStaticData* accountLevel) const;
    // The class row's attributes scaled by the level row's FightAttributeRate, a new set every call; an empty set
    // (logged) without either row.
    std::shared_ptr<Game::AttributeStaticData> AttributeStaticData() const;
    // Adds affection and climbs levels while the love row of the level is reached and the cap allows; nothing at
    // the cap. Feeling keeps the whole amount.
    void AddFeeling(float amount, const LevelEventStaticData* accountLevel);
    // Progress through the present level's affection: (Feeling - the previous level's LoveValue) divided by the
    // span to this level's LoveValue, never below 0 and not clamped above 1. 0 at level 0, without this level's
    // love row, and for a zero span (two levels of equal LoveValue).
    float FeelProgress() const;
    // A progress as the panels show it: cut to a whole percent, "50%".
    static std::string FeelPercentText(float progress);
    // The affection band 0 to 4 against the PetFeelingProduct constants (times 100); P2 is no threshold.
    int FeelProductIndex() const;
    // The PetFeelingProduct constant of the band.
    float FeelProduct() const;
    // Whether an item of the list has PetID as its static id.
    bool IsGet(const std::vector<std::shared_ptr<ItemData>>& items) const;

private:
    // Rows kept on first use; copying a record starts with none.
    struct KeptRows {
        KeptRows() = default;
        KeptRows(const KeptRows&) {}
        KeptRows& operator=(const KeptRows&) { return *this; }
        bool petLooked = false, classLooked = false, levelLooked = false, abilityLooked = false;
        std::shared_ptr<Game::PetStaticData> pet;
        std::shared_ptr<Game::PetClassRefrenceStaticData> petClass;
        std::shared_ptr<Game::PetLevelRefrenceStaticData> level;
        std::shared_ptr<Game::PetQuestAbilityStaticData> ability;
    };
    mutable KeptRows kept_;
};
ENG_RECORD_DECLARE(PetData)

} // namespace Game
