/*
 * Keeps the pet attack rows in one table keyed by Level, which both filling and lookup reach
 * through AttackRows.
 */
#include "presentation/data/PetAttackStaticData.h"

#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(PetAttackStaticData, ENG_FIELD(Level), ENG_FIELD(Period), ENG_FIELD(AtkRate), ENG_FIELD(AtkConstant))

namespace {
// The table is built on the first call, so it does not depend on the initialisation order of
// statics in other source files.
StaticTable<PetAttackStaticData, int>& AttackRows() {
    static StaticTable<PetAttackStaticData, int> rows(PetAttackStaticData::TableName,
                                                      [](const PetAttackStaticData& row) { return row.Level; });
    return rows;
}
} // namespace

void PetAttackStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    AttackRows().Fill(inDataText, IsFouce);
}

std::shared_ptr<PetAttackStaticData> PetAttackStaticData::GetStaticData(int inLevel) {
    return AttackRows().Find(inLevel);
}

} // namespace Game
