/*
 * Decides whether a typed name is acceptable. InitStaticData fills a row map and a word list
 * together, and FilterCheck tests the name against that list first, then against the rules that
 * need no table, then against the general banned words. The first failing test settles the result.
 */
#include "core/data/NameFilterStaticData.h"

#include <algorithm>
#include <map>
#include <memory>

#include "content/StaticTable.h"
#include "core/RunState.h"
#include "core/data/FilterStaticData.h"
#include "core/ui/TypedNameFilter.h"

namespace Game {

namespace {

struct State {
    StaticTable<NameFilterStaticData> map{"StaticData/NameFilter"};
    std::vector<std::string> words;
};

State& Data() {
    static State state;
    return state;
}

} // namespace

void NameFilterStaticData::InitStaticData(std::string_view text, bool force) {
    State& state = Data();
    if (!force && !state.map.Empty()) return;
    state.words.clear();
    state.map.Fill(text, true, [&state](const auto& row) { state.words.push_back(row->Word); });
}

bool NameFilterStaticData::FilterCheck(std::string_view name) {
    const State& state = Data();
    // The exact test compares the name as typed and is the only one here that an empty listed word
    // can fail, since the loop below skips empty words.
    if (std::find(state.words.begin(), state.words.end(), name) != state.words.end()) return false;
    const std::string lowered = TypedNameFilter::Lower(name);
    for (const auto& word : state.words) {
        // Both sides are lowered, so a listed "Adm" rejects "xADMx". Without the empty test, one
        // blank row would reject every name.
        if (!word.empty() && lowered.find(TypedNameFilter::Lower(word)) != std::string::npos) return false;
    }
    // A name that passes its own rules must also pass the banned-word check.
    return TypedNameFilter::PassesWithoutTable(name) && FilterStaticData::FilterCheck(name);
}

const std::vector<std::string>& NameFilterStaticData::FilterStringList() {
    return Data().words;
}

std::size_t NameFilterStaticData::Count() {
    return Data().map.Size();
}

void NameFilterStaticData::Clear() {
    Data().map.Clear();
    Data().words.clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kNameFilterStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &NameFilterStaticData::Clear);
} // namespace

ENG_RECORD_DEFINE(NameFilterStaticData, ENG_FIELD(ID), ENG_FIELD(Word))

} // namespace Game
