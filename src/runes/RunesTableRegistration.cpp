/*
 * Binds each table name to the static function that parses that table's text, and folds the
 * registry's answers into one result. It loads no rows itself; the registry holds the entries for
 * later use.
 */
#include "runes/RunesTableRegistration.h"

#include "content/StaticDataControl.h"
#include "runes/data/GemMergeEventStaticData.h"
#include "runes/data/GemStaticData.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneLevelGroupStaticData.h"
#include "runes/data/RuneMainAttrRefrenceStaticData.h"
#include "runes/data/RuneMajorAttrGroupStaticData.h"
#include "runes/data/RuneSetStaticData.h"
#include "runes/data/RuneSubAttrGroupStaticData.h"

namespace Game {

bool RunesTableRegistration::RegisterParseEntries() {
    bool all = true;
    auto bind = [&all](std::string_view name, StaticDataControl::ParseEntry entry) {
        // The registration stands left of && so that it runs even after an earlier failure. If the
        // third table is refused, the other five after it are still bound and the result is false;
        // with the operands swapped they would be skipped.
        all = StaticDataControl::RegisterParseEntry(name, std::move(entry)) && all;
    };
    bind(RuneBasicStaticData::TableName, &RuneBasicStaticData::InitStaticData);
    bind(RuneLevelGroupStaticData::TableName, &RuneLevelGroupStaticData::InitStaticData);
    bind(RuneMajorAttrGroupStaticData::TableName, &RuneMajorAttrGroupStaticData::InitStaticData);
    bind(RuneSubAttrGroupStaticData::TableName, &RuneSubAttrGroupStaticData::InitStaticData);
    bind(RuneMainAttrRefrenceStaticData::TableName, &RuneMainAttrRefrenceStaticData::InitStaticData);
    bind(RuneSetStaticData::TableName, &RuneSetStaticData::InitStaticData);
    bind(GemStaticData::TableName, &GemStaticData::InitStaticData);
    bind(GemMergeEventStaticData::TableName, &GemMergeEventStaticData::InitStaticData);
    return all;
}

} // namespace Game
