/*
 * Resolves an owned piece of equipment against the static tables and derives its total experience
 * and attributes. EquipID leads to the equipment row, whose LevelGroup together with Level leads
 * to the level row, while ItemID leads to the class row. Nothing is cached, so changed fields take
 * effect at the next call.
 */
#include "equipment/EquipData.h"

#include <cstdint>

#include "character/AttributeData.h"
#include "character/AttributeStaticData.h"
#include "equipment/EquipClassStaticData.h"
#include "equipment/EquipLevelGroupStaticData.h"
#include "equipment/EquipStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(EquipData, ENG_FIELD(ItemID), ENG_FIELD(EquipID), ENG_FIELD(Exp), ENG_FIELD(Level),
                  ENG_FIELD(GemItemIDList), ENG_FIELD(SubAttrMap))

std::shared_ptr<Game::EquipStaticData> EquipData::EquipStaticData() const {
    // The namespace is needed: inside the class the plain name means this method, not the type.
    return Game::EquipStaticData::GetStaticData(EquipID);
}

std::shared_ptr<Game::EquipClassStaticData> EquipData::EquipClassStaticData() const {
    return Game::EquipClassStaticData::GetStaticData(ItemID);
}

std::shared_ptr<Game::EquipLevelGroupStaticData> EquipData::EquipLevelGroupStaticData() const {
    const auto row = EquipStaticData();
    return row ? Game::EquipLevelGroupStaticData::GetStaticData(row->LevelGroup, Level) : nullptr;
}

// With Level 2, Exp 30 and steps of 100 and 150 for levels 0 and 1, the total is 280. Missing
// level rows add nothing, and without an equipment row only Exp counts.
int EquipData::TotalExp() const {
    const auto row = EquipStaticData();
    long long total = Exp;
    if (row) {
        for (int level = 0; level < Level; ++level) {
            if (const auto step = Game::EquipLevelGroupStaticData::GetStaticData(row->LevelGroup, level)) {
                total += step->Exp;
            }
        }
    }
    // The sum is kept in a wider type, so it is capped here instead of overflowing int.
    return total > INT32_MAX ? INT32_MAX : static_cast<int>(total);
}

std::shared_ptr<Game::AttributeStaticData> EquipData::AttributeStaticData() const {
    AttributeData sum;
    if (const auto row = EquipStaticData()) {
        sum.CalculateAttr(Game::AttributeStaticData::GetStaticData(row->AttributeID), 1.0f);
        const auto level = EquipLevelGroupStaticData();
        if (level && !row->LevelAttributeID.empty()) {
            sum.CalculateAttr(Game::AttributeStaticData::GetStaticData(row->LevelAttributeID), level->AttrRate);
        }
    }
    return sum.AttributeStaticData();
}

} // namespace Game
