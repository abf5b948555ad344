#include "pets/PetStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(PetStaticData, ENG_FIELD(ID), ENG_FIELD(FragmentID), ENG_FIELD(FragmentRoutine), ENG_FIELD(Element),
                  ENG_FIELD(StarLimit))

namespace {
std::unordered_map<std::string, std::shared_ptr<PetStaticData>>& Rows() {
    static std::unordered_map<std::string, std::shared_ptr<PetStaticData>> rows;
    return rows;
}
} // namespace

void PetStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Rows(), text, force, [](const PetStaticData& r) { return r.ID; });
}

std::shared_ptr<PetStaticData> PetStaticData::GetPetStaticData(const std::string& petId) {
    const auto it = Rows().find(petId);
    return it == Rows().end() ? nullptr : it->second;
}

} // namespace Game
