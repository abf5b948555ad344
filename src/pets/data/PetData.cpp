/*
 * Works out a pet's level cap, level gains, attributes and affection values from the stored PetID,
 * Class, FeelLevel and Feeling together with static table rows. The pet, class, level and quest
 * ability rows are fetched on first use and held in kept_, while love rows are fetched on every
 * call. IsMaxLevel builds on MaxLevel, and AddFeeling asks it before adding and again before each
 * level step. PetID, Class and FeelLevel must be set before the first lookup that uses them, since
 * a kept row is not fetched again.
 */
#include "pets/data/PetData.h"

#include <algorithm>
#include <utility>

#include "account/data/LevelEventStaticData.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "engine/base/Log.h"
#include "items/data/ItemData.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetLevelRefrenceStaticData.h"
#include "pets/data/PetLoveLevelStaticData.h"
#include "pets/data/PetQuestStaticData.h"
#include "pets/data/PetStaticData.h"

namespace Game {

// kept_ is left out of the field list: it holds only rows that PetID, Class and FeelLevel can find
// again.
ENG_RECORD_DEFINE(PetData, ENG_FIELD(PetID), ENG_FIELD(Awakened), ENG_FIELD(Class), ENG_FIELD(FeelLevel),
                  ENG_FIELD(Feeling))

PetData::PetData(const std::string& petId) : PetID(petId) {
    // This lookup needs only PetID, which is already set. The class row must not be asked for
    // before Class is assigned, or the row of class 0 would be kept.
    if (const auto pet = PetStaticData())
        Class = pet->InitialClass;
    else
        eng::log::Error("Pet record: no Pet row \"{}\"", eng::log::Outside(petId));
}

std::shared_ptr<Game::PetStaticData> PetData::PetStaticData() const {
    // The flag, not the pointer, says whether the lookup was done, so a missing row is remembered
    // as null and not searched for again. The three getters below work the same way.
    if (!kept_.petLooked) {
        kept_.pet = Game::PetStaticData::GetPetStaticData(PetID);
        kept_.petLooked = true;
    }
    return kept_.pet;
}

std::shared_ptr<Game::PetClassRefrenceStaticData> PetData::PetClassRefrenceStaticData() const {
    if (!kept_.classLooked) {
        kept_.petClass = Game::PetClassRefrenceStaticData::GetPetStaticData(PetID, Class);
        kept_.classLooked = true;
    }
    return kept_.petClass;
}

std::shared_ptr<Game::PetLevelRefrenceStaticData> PetData::PetLevelRefrenceStaticData() const {
    if (!kept_.levelLooked) {
        kept_.level = Game::PetLevelRefrenceStaticData::GetPetStaticData(PetID, FeelLevel);
        kept_.levelLooked = true;
    }
    return kept_.level;
}

std::shared_ptr<Game::PetQuestAbilityStaticData> PetData::PetQuestAbilityStaticData() const {
    if (!kept_.abilityLooked) {
        kept_.ability = Game::PetQuestAbilityStaticData::GetStaticData(PetID);
        kept_.abilityLooked = true;
    }
    return kept_.ability;
}

// Not kept like the rows above: AddFeeling raises FeelLevel inside its loop and needs the row of
// the new level on the next turn.
std::shared_ptr<Game::PetLoveLevelStaticData> PetData::PetLoveLevelStaticData() const {
    return Game::PetLoveLevelStaticData::GetStaticData(FeelLevel);
}

std::shared_ptr<Game::PetLoveLevelStaticData> PetData::NextLevelStaticData() const {
    return Game::PetLoveLevelStaticData::GetStaticData(FeelLevel + 1);
}

float PetData::FeelProgress() const {
    if (FeelLevel == 0) return 0;
    const auto cur = Game::PetLoveLevelStaticData::GetStaticData(FeelLevel);
    if (!cur) return 0;
    const auto prevRow = Game::PetLoveLevelStaticData::GetStaticData(FeelLevel - 1);
    // Without a row for the previous level the count starts at 0. With LoveValue 100 before and
    // 300 now, a Feeling of 150 gives (150 - 100) / 200 = 0.25.
    const float prev = prevRow ? static_cast<float>(prevRow->LoveValue) : 0.0f;
    const float span = static_cast<float>(cur->LoveValue) - prev;
    // Two levels of equal LoveValue leave no span to divide by: no progress shows.
    if (span == 0) return 0;
    return std::max((Feeling - prev) / span, 0.0f);
}

// The cast drops the fraction, so 0.999 shows as "99%" and a full level is not announced early.
// Values above 1 pass through: 1.5 gives "150%".
std::string PetData::FeelPercentText(float progress) {
    // A hair above the cut keeps 0.7 at "70%" when the float lies just below it.
    return std::to_string(static_cast<int>(progress * 100 + 1e-3f)) + "%";
}

int PetData::MaxLevel(const LevelEventStaticData* accountLevel) const {
    const auto cls = PetClassRefrenceStaticData();
    if (!cls) {
        eng::log::Error("Pet record: no class row \"{}\" class {}", eng::log::Outside(PetID), Class);
        return 0;
    }
    return accountLevel ? std::min(cls->MaxLv, accountLevel->PetLvRestrict) : cls->MaxLv;
}

bool PetData::IsMaxLevel(const LevelEventStaticData* accountLevel) const {
    // Answering here keeps MaxLevel from logging its missing row error on each check, and makes
    // AddFeeling leave such a pet unchanged.
    if (!PetClassRefrenceStaticData()) return true;
    return FeelLevel >= MaxLevel(accountLevel);
}

std::shared_ptr<Game::AttributeStaticData> PetData::AttributeStaticData() const {
    const auto cls = PetClassRefrenceStaticData();
    const auto level = PetLevelRefrenceStaticData();
    if (!cls || !level) {
        // When both rows are missing, the message names the class row.
        eng::log::Error("Pet record: \"{}\" lacks its {} row", eng::log::Outside(PetID), cls ? "level" : "class");
        return std::make_shared<Game::AttributeStaticData>();
    }
    AttributeData sum;
    // The class row's set already carries its own UnAwakeAttrRate, so the level rate comes on top
    // of that one.
    sum.CalculateAttr(cls->UnAwakeAttributeStaticData(), level->FightAttributeRate);
    return std::move(sum).TakeRow();
}

void PetData::AddFeeling(float amount, const LevelEventStaticData* accountLevel) {
    if (IsMaxLevel(accountLevel)) return;
    Feeling += amount;
    for (;;) {
        const auto love = PetLoveLevelStaticData();
        // LoveValue is a running total, so Feeling is not reduced on a step. With 100 for level 1
        // and 250 for level 2, a Feeling of 280 climbs from 1 to 3 if the cap allows. The cap is
        // tested again on each turn so that one large amount cannot pass it, and a level without a
        // love row ends the climb.
        if (!love || IsMaxLevel(accountLevel) || Feeling < static_cast<float>(love->LoveValue)) return;
        ++FeelLevel;
    }
}

int PetData::FeelProductIndex() const {
    using Constants = PublicVariableStaticData;
    // The tests run from the highest threshold down, so the first hit is the band. The last one is
    // strict, unlike the others: if PetFeelingProduct0 is 1, a Feeling of exactly 100 is still
    // band 0.
    if (Feeling >= 100 * Constants::PetFeelingProduct4()) return 4;
    if (Feeling >= 100 * Constants::PetFeelingProduct3()) return 3;
    if (Feeling >= 100 * Constants::PetFeelingProduct1()) return 2;
    if (Feeling > 100 * Constants::PetFeelingProduct0()) return 1;
    return 0;
}

float PetData::FeelProduct() const {
    using Constants = PublicVariableStaticData;
    // The band number picks the constant of the same number, although band 2 begins at the
    // threshold of PetFeelingProduct1.
    switch (FeelProductIndex()) {
    case 4:
        return Constants::PetFeelingProduct4();
    case 3:
        return Constants::PetFeelingProduct3();
    case 2:
        return Constants::PetFeelingProduct2();
    case 1:
        return Constants::PetFeelingProduct1();
    default:
        return Constants::PetFeelingProduct0();
    }
}

// Compares the item's static id and not its pet record, so an item without a PetData counts too.
// Null entries are passed over.
bool PetData::IsGet(const std::vector<std::shared_ptr<ItemData>>& items) const {
    for (const auto& item : items)
        if (item && item->StaticID() == PetID) return true;
    return false;
}

} // namespace Game
