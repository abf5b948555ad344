/*
 * Keeps the pet table in one function-local static, built on first use, which both the fill and
 * the lookup by id go through, so neither depends on the start-up order of other statics.
 */
#include "pets/PetStaticData.h"

#include <unordered_map>

#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(PetStaticData, ENG_FIELD(ID), ENG_FIELD(FragmentID), ENG_FIELD(FragmentRoutine), ENG_FIELD(Element),
                  ENG_FIELD(StarLimit))

namespace {
StaticTable<PetStaticData>& Rows() {
    static StaticTable<PetStaticData> rows("StaticData/Pet");
    return rows;
}
} // namespace

void PetStaticData::InitStaticData(std::string_view text, bool force) {
    Rows().Fill(text, force);
}

std::shared_ptr<PetStaticData> PetStaticData::GetPetStaticData(const std::string& petId) {
    return Rows().Get(petId);
}

} // namespace Game
