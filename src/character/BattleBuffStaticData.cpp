/*
 * Holds the battle buff rows in one shared map keyed by Name, which InitStaticData fills and the
 * two getters read. An unknown name gives null.
 */
#include "character/BattleBuffStaticData.h"

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(BattleBuffStaticData, ENG_FIELD(Name), ENG_FIELD(Min), ENG_FIELD(Max))

namespace {
std::map<std::string, std::shared_ptr<BattleBuffStaticData>>& Rows() {
    static std::map<std::string, std::shared_ptr<BattleBuffStaticData>> rows;
    return rows;
}
} // namespace

void BattleBuffStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Rows(), text, force, [](const BattleBuffStaticData& r) { return r.Name; });
}

std::shared_ptr<BattleBuffStaticData> BattleBuffStaticData::GetStaticData(const std::string& name) {
    const auto it = Rows().find(name);
    return it == Rows().end() ? nullptr : it->second;
}

const std::map<std::string, std::shared_ptr<BattleBuffStaticData>>& BattleBuffStaticData::StaticDataMap() {
    // This is the live table, not a copy, so a caller holding the reference sees later loads.
    return Rows();
}

} // namespace Game
