/*
 * Derives a rune's level row, total experience and attributes by looking its stored ids up in the
 * static tables on each call. The row of RuneID supplies the level group, while MainAttrID leads
 * through the major row to the main attribute. No result is cached here, so a changed Level or Exp
 * shows in the next call.
 */
#include "runes/RuneData.h"

#include <cstdint>

#include "character/AttributeData.h"
#include "character/AttributeStaticData.h"
#include "runes/RuneLevelStaticData.h"
#include "runes/RuneMainAttrRefrenceStaticData.h"
#include "runes/RuneMajorAttrGroupStaticData.h"
#include "runes/RuneStaticData.h"
#include "runes/RuneSubAttrGroupStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(RuneData, ENG_FIELD(RuneID), ENG_FIELD(Level), ENG_FIELD(MainAttrID), ENG_FIELD(SubAttrMap),
                  ENG_FIELD(Exp))

std::shared_ptr<Game::RuneStaticData> RuneData::RuneStaticData() const {
    return Game::RuneStaticData::GetStaticData(RuneID);
}

std::shared_ptr<Game::RuneLevelStaticData> RuneData::RuneNowLevelStaticData() const {
    const auto row = RuneStaticData();
    return row ? Game::RuneLevelStaticData::GetStaticData(row->LevelGroup, Level) : nullptr;
}

int RuneData::TotalExp() const {
    const auto row = RuneStaticData();
    // Summed in 64 bits so the cap at the end sees the true total. With Level 2, Exp 30 and rows 0
    // and 1 taking 100 and 200, the result is 330; a missing row adds nothing.
    long long total = Exp;
    if (row) {
        for (int level = 0; level < Level; ++level) {
            if (const auto step = Game::RuneLevelStaticData::GetStaticData(row->LevelGroup, level)) {
                total += step->Exp;
            }
        }
    }
    return total > INT32_MAX ? INT32_MAX : static_cast<int>(total);
}

std::shared_ptr<AttributeStaticData> RuneData::AttributeData() const {
    Game::AttributeData sum;
    const auto major = RuneID.empty() ? nullptr : RuneMajorAttrGroupStaticData::GetStaticData(MainAttrID);
    if (major) {
        if (const auto main = RuneMainAttrRefrenceStaticData::GetStaticData(major->MainAttrRefrence, Level)) {
            // The main row has already applied its own AttributeRate, so it is added at rate 1.
            sum.CalculateAttr(main->AttributeStaticData(), 1.0f);
        }
        for (const auto& [id, value] : SubAttrMap) {
            if (const auto sub = RuneSubAttrGroupStaticData::GetStaticData(id)) {
                sum.CalculateAttr(Game::AttributeStaticData::GetStaticData(sub->AttributeID), value);
            }
        }
    }
    return sum.AttributeStaticData();
}

} // namespace Game
