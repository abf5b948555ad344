/*
 * Turns a stored rune record into experience totals, level-ups and attribute sums by resolving its
 * ids in the static tables. RuneID leads to the basic row, and that row's LevelGroup together with
 * Level gives the current level row, from which both experience methods start. Attributes take
 * another path, through MainAttrID and the keys of SubAttrMap, and do not need the basic row.
 */
#include "runes/data/RuneData.h"

#include <climits>
#include <cstdint>
#include <utility>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "items/data/ItemData.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneLevelGroupStaticData.h"
#include "runes/data/RuneMainAttrRefrenceStaticData.h"
#include "runes/data/RuneMajorAttrGroupStaticData.h"
#include "runes/data/RuneSubAttrGroupStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(RuneData, ENG_FIELD(RuneID), ENG_FIELD(Level), ENG_FIELD(MainAttrID), ENG_FIELD(SubAttrMap),
                  ENG_FIELD(Exp))

std::shared_ptr<RuneBasicStaticData> RuneData::RuneStaticData() const {
    return RuneID.empty() ? nullptr : RuneBasicStaticData::GetStaticData(RuneID);
}

std::shared_ptr<RuneLevelGroupStaticData> RuneData::RuneNowLevelStaticData() const {
    const auto row = RuneStaticData();
    return row ? RuneLevelGroupStaticData::GetStaticData(row->LevelGroup, Level) : nullptr;
}

int RuneData::TotalExp() const {
    // Summed in 64 bits so that many large costs reach the clamp below without wrapping. With
    // levels 1, 2 and 3 costing 100, 200 and 300, a level 3 rune holding 50 gives 50 + 100 + 200 =
    // 350.
    std::int64_t total = Exp;
    const auto now = RuneNowLevelStaticData();
    if (const auto* rows = now ? RuneLevelGroupStaticData::GetStaticDataList(now->GroupID) : nullptr) {
        for (const auto& row : *rows) {
            // The current level's own CostExp pays for the next level, so it is not yet part of
            // what the rune has absorbed.
            if (row->Level == Level) break;
            total += row->CostExp;
        }
    }
    return eng::Mathf::ClampToInt(total);
}

int RuneData::ProcessAddExp(int exp) {
    // Widened before adding so the sum is clamped rather than overflowing. The experience is
    // stored even when no level row is found and the method returns 0 just below.
    Exp = eng::Mathf::ClampToInt(static_cast<std::int64_t>(Exp) + exp);
    int opened = 0;
    const auto now = RuneNowLevelStaticData();
    const auto* rows = now ? RuneLevelGroupStaticData::GetStaticDataList(now->GroupID) : nullptr;
    if (!rows) return opened;
    const std::string group = now->GroupID;
    // Needs the rows in ascending Level, because each row is visited once and Level moves up in
    // step with them. At level 2 with 250 experience and costs of 100 for level 2, 200 for level 3
    // and a top level of 4, the level 2 row is paid, leaving 150 at level 3 and one slot opened;
    // 150 is below 200, so the walk ends.
    for (const auto& row : *rows) {
        const auto current = RuneLevelGroupStaticData::GetStaticData(group, Level);
        if (current && current->IsMaxLevel()) break;
        if (row->Level < Level) continue;
        if (Exp < row->CostExp) break;
        Exp -= row->CostExp;
        ++Level;
        if (Level % OpenSubAttributeLevelStep == 0) ++opened;
        const auto reached = RuneLevelGroupStaticData::GetStaticData(group, Level);
        // With gaps in the levels, such as rows 1 and 4 only, paying row 4 leaves the rune at
        // level 3, which has no row; the second test still clears Exp then.
        if ((reached && reached->IsMaxLevel()) || row->IsMaxLevel()) {
            Exp = 0;
            break;
        }
    }
    return opened;
}

std::shared_ptr<AttributeStaticData> RuneData::AttributeData() const {
    // The type is written with its namespace because the member function AttributeData hides the
    // plain name inside this class.
    Game::AttributeData sum;
    const auto major = RuneID.empty() ? nullptr : RuneMajorAttrGroupStaticData::GetStaticData(MainAttrID);
    if (major) {
        // A missing row for this level drops just the main attribute; the sub-attributes below are
        // still added.
        if (const auto main = RuneMainAttrRefrenceStaticData::GetStaticData(major->MainAttrRefrence, Level)) {
            sum.CalculateAttr(main->AttributeStaticData(), 1.0f);
        }
        for (const auto& [id, value] : SubAttrMap) {
            if (const auto sub = RuneSubAttrGroupStaticData::GetStaticData(id)) {
                sum.CalculateAttr(Game::AttributeStaticData::GetStaticData(sub->AttributeID), value);
            }
        }
    }
    return std::move(sum).TakeRow();
}

std::shared_ptr<AttributeStaticData> RuneData::AttributeOfRunes(const std::vector<std::shared_ptr<ItemData>>& items) {
    Game::AttributeData sum;
    for (const auto& item : items) {
        if (!item || !item->RuneData) {
            eng::log::Warning("rune attributes: item {} has no rune part; skipped",
                              item ? item->UID() : std::string("(null)"));
            continue;
        }
        sum.CalculateAttr(item->RuneData->AttributeData(), 1.0f);
    }
    return std::move(sum).TakeRow();
}

} // namespace Game
