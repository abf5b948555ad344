#include "pets/PetLevelRefrenceStaticData.h"

#include <map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(PetLevelRefrenceStaticData, ENG_FIELD(Level), ENG_FIELD(NormalSkillID), ENG_FIELD(SkillStatus),
                  ENG_FIELD(NormalSkillRate), ENG_FIELD(NormalSkillConstant), ENG_FIELD(FightAttributeRate))

namespace {
std::map<int, std::shared_ptr<PetLevelRefrenceStaticData>>& Rows() {
    static std::map<int, std::shared_ptr<PetLevelRefrenceStaticData>> rows;
    return rows;
}
} // namespace

void PetLevelRefrenceStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Rows(), text, force, [](const PetLevelRefrenceStaticData& r) { return r.Level; });
}

std::shared_ptr<PetLevelRefrenceStaticData> PetLevelRefrenceStaticData::GetStaticData(int level) {
    const auto it = Rows().find(level);
    return it == Rows().end() ? nullptr : it->second;
}

} // namespace Game
