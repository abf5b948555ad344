/*
 * Holds the forbidden words for player names and checks names against them. InitStaticData fills a
 * process-wide state that FilterCheck reads, and the state is emptied at each new run.
 */
#include "core/ui/NameFilterStaticData.h"

#include <algorithm>
#include <map>
#include <memory>

#include "content/RunState.h"
#include "content/StaticTable.h"
#include "core/ClientServices.h"

namespace Game {

namespace {

struct State {
    StaticTable<NameFilterStaticData> map{"StaticData/NameFilter"};
    std::vector<std::string> words;
};

// Built on the first call, so it can be used whatever order static objects are initialized in.
State& Data() {
    static State state;
    return state;
}

// ASCII letters only: names are compared as the table writes them, and other scripts have no case here.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

} // namespace

void NameFilterStaticData::InitStaticData(std::string_view text, bool force) {
    State& state = Data();
    if (!force && !state.map.Empty()) return;
    // Emptied first because the row callback only appends; a forced reload would otherwise list
    // the words twice.
    state.words.clear();
    state.map.Fill(text, true, [&state](const auto& row) { state.words.push_back(row->Word); });
}

bool NameFilterStaticData::FilterCheck(std::string_view name) {
    const State& state = Data();
    if (std::find(state.words.begin(), state.words.end(), name) != state.words.end()) return false;
    if (name.find(' ') != std::string_view::npos) return false;
    const std::string lowered = Lower(name);
    for (const auto& word : state.words) {
        // With the word "Bad", the name "xBADx" becomes "xbadx", contains "bad" and is refused.
        // Empty words are skipped because an empty string is found in every name.
        if (!word.empty() && lowered.find(Lower(word)) != std::string::npos) return false;
    }
    return ClientServices::Current().Get<BannedWordCheck>().Passes(lowered);
}

const std::vector<std::string>& NameFilterStaticData::FilterStringList() {
    return Data().words;
}

std::size_t NameFilterStaticData::Count() {
    return Data().map.Size();
}

// Clears both containers together: InitStaticData tests only the map, while FilterCheck reads only
// the list.
void NameFilterStaticData::Clear() {
    Data().map.Clear();
    Data().words.clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kNameFilterStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &NameFilterStaticData::Clear);
} // namespace

} // namespace Game
