/*
 * Holds the banned words and uses them to mask or reject text. InitStaticData fills a row map and
 * a word list from the same table; masking and checking read only the list, while the map decides
 * whether rows are already loaded. Both sit in one function-local static, so they are refilled and
 * cleared together.
 */
#include "core/data/FilterStaticData.h"

#include <algorithm>

#include "content/StaticTable.h"
#include "core/RunState.h"
#include "core/ui/TypedNameFilter.h"
#include "engine/ui/Utf8.h"

namespace Game {

namespace {

struct State {
    StaticTable<FilterStaticData> map{std::string(FilterStaticData::TableName)};
    std::vector<std::string> words;
};

State& Data() {
    static State state;
    return state;
}

} // namespace

void FilterStaticData::InitStaticData(std::string_view text, bool force) {
    State& state = Data();
    if (!force && !state.map.Empty()) return;
    state.words.clear();
    // Force is true here because the guard above has already decided to reload.
    state.map.Fill(text, true, [&state](const auto& row) { state.words.push_back(row->Word); });
}

std::string FilterStaticData::GetFilterStar(std::string_view text) {
    return std::string(eng::ui::utf8::Utf16Length(text), '*');
}

std::string FilterStaticData::FilterChange(std::string_view text) {
    std::string masked(text);
    for (const auto& word : Data().words) {
        // An empty word matches at every position and yields no stars, so the loop below would
        // never advance.
        if (word.empty()) continue;
        const std::string stars = GetFilterStar(word);
        // The search resumes after the stars just written, so it ends even for a word that itself
        // contains '*'. With "bad" in "xbadbad", the match at 1 gives "x***bad" and the next
        // search starts at 4.
        for (std::size_t at = masked.find(word); at != std::string::npos; at = masked.find(word, at + stars.size()))
            masked.replace(at, word.size(), stars);
    }
    return masked;
}

bool FilterStaticData::FilterCheck(std::string_view text) {
    const auto& words = Data().words;
    // This also rejects an empty text when an empty word is listed, a case the substring test
    // skips.
    if (std::find(words.begin(), words.end(), text) != words.end()) return false;
    const std::string lowered = TypedNameFilter::Lower(text);
    return std::none_of(words.begin(), words.end(), [&lowered](const std::string& word) {
        return !word.empty() && lowered.find(TypedNameFilter::Lower(word)) != std::string::npos;
    });
}

const std::vector<std::string>& FilterStaticData::FilterStringList() {
    return Data().words;
}

void FilterStaticData::Clear() {
    Data().map.Clear();
    Data().words.clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kFilterStaticDataEndsWithTheRun = RunState::AtNewRun(nullptr, &FilterStaticData::Clear);
} // namespace

ENG_RECORD_DEFINE(FilterStaticData, ENG_FIELD(ID), ENG_FIELD(Word))

} // namespace Game
