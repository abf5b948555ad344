/*
 * Holds the pet class rows in one table that InitStaticData fills and GetStaticData reads. Pet id
 * and class together form the key, since one pet has a row for each of its classes.
 */
#include "pets/PetClassRefrenceStaticData.h"

#include <map>
#include <utility>

#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(PetClassRefrenceStaticData, ENG_FIELD(PetID), ENG_FIELD(Class), ENG_FIELD(NowStars),
                  ENG_FIELD(ATTRIBUTE_ID))

namespace {
// Built on the first call, so use during another file's static initialisation still finds a
// constructed table.
StaticTable<PetClassRefrenceStaticData, std::pair<std::string, int>>& Rows() {
    static StaticTable<PetClassRefrenceStaticData, std::pair<std::string, int>> rows(
        "StaticData/PetClassRefrence",
        [](const PetClassRefrenceStaticData& row) { return std::pair(row.PetID, row.Class); });
    return rows;
}
} // namespace

void PetClassRefrenceStaticData::InitStaticData(std::string_view text, bool force) {
    Rows().Fill(text, force);
}

std::shared_ptr<PetClassRefrenceStaticData> PetClassRefrenceStaticData::GetStaticData(const std::string& petId,
                                                                                      int petClass) {
    return Rows().Get(std::pair(petId, petClass));
}

} // namespace Game
