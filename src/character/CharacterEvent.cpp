/*
 * Keeps one row per event type in a shared map and uses its three rates to split newly gained
 * points into strength, agility and stamina.
 */
#include "character/CharacterEvent.h"

#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(CharacterEvent, ENG_FIELD(Type), ENG_FIELD(StrRate), ENG_FIELD(AgiRate), ENG_FIELD(StaRate),
                  ENG_FIELD(KingStatus))

namespace {
std::unordered_map<std::string, std::shared_ptr<CharacterEvent>>& Map() {
    static std::unordered_map<std::string, std::shared_ptr<CharacterEvent>> map;
    return map;
}
} // namespace

void CharacterEvent::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Map(), text, force, [](const CharacterEvent& row) { return row.Type; });
}

void CharacterEvent::Clear() {
    Map().clear();
}

std::shared_ptr<CharacterEvent> CharacterEvent::GetStaticData(std::string_view type) {
    const auto it = Map().find(std::string(type));
    return it == Map().end() ? nullptr : it->second;
}

// An unknown type leaves the split as it is default-constructed. The rates are used as they stand:
// with 0.5, 0.3 and 0.2, 10 points give 5, 3 and 2, while rates that sum to more than 1 hand out
// more than newPoints.
RoleCultivateData CharacterEvent::GetCurrentPointDistribution(std::string_view type, float newPoints) {
    RoleCultivateData split;
    if (const auto row = GetStaticData(type)) {
        split.Strength = row->StrRate * newPoints;
        split.Agility = row->AgiRate * newPoints;
        split.Stamina = row->StaRate * newPoints;
    }
    return split;
}

RoleCultivateData CharacterEvent::GetCurrentPointDistribution(std::string_view, int, int) {
    return RoleCultivateData{};
}

} // namespace Game
