/*
 * Keeps character event rows in one table keyed by Type, filled from text and emptied when a new
 * run starts, and splits newly gained points into strength, agility and stamina by a row's rates.
 */
#include "character/data/CharacterEvent.h"

#include "content/StaticTable.h"
#include "core/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(CharacterEvent, ENG_FIELD(Type), ENG_FIELD(StrRate), ENG_FIELD(AgiRate), ENG_FIELD(StaRate),
                  ENG_FIELD(KingStatus))

namespace {
// Built on the first call, so use during static initialisation in another source file still finds
// a constructed table.
StaticTable<CharacterEvent>& EventTable() {
    static StaticTable<CharacterEvent> map(std::string(CharacterEvent::TableName),
                                           [](const CharacterEvent& row) { return row.Type; });
    return map;
}
} // namespace

void CharacterEvent::InitStaticData(std::string_view text, bool force) {
    EventTable().Fill(text, force);
}

void CharacterEvent::Clear() {
    EventTable().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kCharacterEventEndsWithTheRun = RunState::AtNewRun(nullptr, &CharacterEvent::Clear);
} // namespace

std::shared_ptr<CharacterEvent> CharacterEvent::GetStaticData(std::string_view type) {
    return EventTable().Get(type);
}

// Each share is worked out on its own: with 10 points, a StrRate of 0.5 gives 5 strength. The
// shares add up to newPoints only if the three rates add up to 1. A type without a row returns the
// default-constructed split.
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
