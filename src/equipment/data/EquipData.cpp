/*
 * Turns the ids, level and experience of an owned piece into table rows, attribute sums, free
 * holes and level-ups. Most lookups start from the Equipment row of EquipID and go on to the set,
 * level group or attribute tables, so a missing row shortens the result instead of failing.
 * Nothing is cached here, so a changed id or Level shows in the next call. Only ProcessAddExp
 * changes the record.
 */
#include "equipment/data/EquipData.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "engine/math/Mathf.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/data/EquipMainAttrRefrenceStaticData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/EquipSubAttrGroupStaticData.h"
#include "equipment/data/EquipsetStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(EquipData, ENG_FIELD(ItemID), ENG_FIELD(EquipID), ENG_FIELD(Exp), ENG_FIELD(Level),
                  ENG_FIELD(GemItemIDList), ENG_FIELD(SubAttrMap))

namespace {} // namespace

std::shared_ptr<Game::EquipStaticData> EquipData::EquipStaticData() const {
    // The Game:: prefix is required: inside this class the bare name means the member function,
    // which hides the class of the same name.
    return Game::EquipStaticData::GetStaticData(EquipID);
}

std::shared_ptr<Game::EquipClassStaticData> EquipData::EquipClassStaticData() const {
    return Game::EquipClassStaticData::GetStaticData(ItemID);
}

std::shared_ptr<Game::EquipsetStaticData> EquipData::EquipsetStaticData() const {
    const auto row = EquipStaticData();
    return row ? Game::EquipsetStaticData::GetStaticData(row->SetID) : nullptr;
}

std::shared_ptr<Game::EquipLevelGroupStaticData> EquipData::EquipLevelGroupStaticData() const {
    const auto row = EquipStaticData();
    return row ? Game::EquipLevelGroupStaticData::GetStaticData(row->LevelGroup, Level) : nullptr;
}

int EquipData::TotalExp() const {
    std::int64_t total = Exp;
    const auto row = EquipStaticData();
    const auto* levels = row ? Game::EquipLevelGroupStaticData::GetStaticDataList(row->LevelGroup) : nullptr;
    if (levels) {
        for (const auto& level : *levels) {
            // Relies on the rows being in level order. With rows 1, 2, 3 costing 100, 150, 200, a
            // piece at level 3 with Exp 40 totals 40 + 100 + 150 = 290.
            if (level->Level == Level) break;
            total += level->CostExp;
        }
    }
    return eng::Mathf::ClampToInt(total);
}

std::shared_ptr<Game::AttributeStaticData> EquipData::AttributeStaticData() const {
    AttributeData sum;
    if (const auto row = EquipStaticData()) {
        // The factor is 1 because the base set already carries the row's AttributeRate; passing
        // the rate again would apply it twice.
        sum.CalculateAttr(row->BaseAttributeStaticData().AttributeStaticData(), 1.0f);
        const auto reference = EquipMainAttrRefrenceStaticData::GetStaticData(row->LevelRefrenceID, Level);
        const auto levelRow =
            row->LevelAttribute.empty() ? nullptr : Game::AttributeStaticData::GetStaticData(row->LevelAttribute);
        if (reference && levelRow) sum.CalculateAttr(levelRow, reference->AttributeRate);
    }
    return std::move(sum).TakeRow();
}

std::shared_ptr<Game::AttributeStaticData> EquipData::SubAttributeStaticData() const {
    AttributeData sum;
    for (const auto& [id, value] : SubAttrMap) {
        const auto sub = EquipSubAttrGroupStaticData::Table().Find(id);
        if (sub) sum.CalculateAttr(sub->AttributeStaticData(), value);
    }
    return std::move(sum).TakeRow();
}

bool EquipData::HasAnyGem() const {
    for (const auto& gem : GemItemIDList)
        if (!gem.empty()) return true;
    return false;
}

std::vector<int> EquipData::EmptyHoles() const {
    std::vector<int> free;
    const auto row = EquipStaticData();
    if (!row) return free;
    const auto& holes = row->HoleList();
    for (std::size_t i = 0; i < holes.size(); ++i)
        if (i >= GemItemIDList.size() || GemItemIDList[i].empty()) free.push_back(holes[i]);
    return free;
}

void EquipData::ProcessAddExp(int exp, const LevelEventStaticData* accountLevel) {
    // Added in 64 bits so a large gift cannot overflow, and booked before the lookups, so a piece
    // without a row or group still keeps it.
    Exp = eng::Mathf::ClampToInt(static_cast<std::int64_t>(Exp) + exp);
    const auto row = EquipStaticData();
    if (!row) return;
    const std::string& group = row->LevelGroup;
    const auto* levels = Game::EquipLevelGroupStaticData::GetStaticDataList(group);
    if (!levels) return;
    for (const auto& walked : *levels) {
        const auto current = Game::EquipLevelGroupStaticData::GetStaticData(group, Level);
        // Tested before any payment, which is why a piece already at the cap keeps its experience.
        if (current && current->IsMaxLevel(accountLevel)) break;
        if (walked->Level < Level) continue;
        // The row's cost is what leaving its level takes. From level 1 with 260 and costs 100,
        // 150, 200, the piece pays 100 and 150 and stops at level 3 with 10 left. The limit test
        // keeps ++Level from overflowing.
        if (Exp < walked->CostExp || Level == std::numeric_limits<int>::max()) break;
        Exp -= walked->CostExp;
        ++Level;
        const auto reached = Game::EquipLevelGroupStaticData::GetStaticData(group, Level);
        // The walked row is tested as well, so the climb also ends at the cap row when the new
        // Level has no row of its own.
        if ((reached && reached->IsMaxLevel(accountLevel)) || walked->IsMaxLevel(accountLevel)) {
            Exp = 0; // experience beyond the cap is lost
            break;
        }
    }
}

} // namespace Game
