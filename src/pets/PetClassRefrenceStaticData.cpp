#include "pets/PetClassRefrenceStaticData.h"

#include <map>
#include <utility>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(PetClassRefrenceStaticData, ENG_FIELD(PetID), ENG_FIELD(Class), ENG_FIELD(NowStars),
                  ENG_FIELD(ATTRIBUTE_ID))

namespace {
std::map<std::pair<std::string, int>, std::shared_ptr<PetClassRefrenceStaticData>>& Rows() {
    static std::map<std::pair<std::string, int>, std::shared_ptr<PetClassRefrenceStaticData>> rows;
    return rows;
}
} // namespace

void PetClassRefrenceStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Rows(), text, force,
                              [](const PetClassRefrenceStaticData& r) { return std::make_pair(r.PetID, r.Class); });
}

std::shared_ptr<PetClassRefrenceStaticData> PetClassRefrenceStaticData::GetStaticData(const std::string& petId,
                                                                                      int petClass) {
    const auto it = Rows().find({petId, petClass});
    return it == Rows().end() ? nullptr : it->second;
}

} // namespace Game
