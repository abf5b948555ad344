/*
 * Keeps the sign-in reward rows in one table shared by the whole program and picks out the rows a
 * caller needs. InitStaticData fills the table, and GetStaticDataByType then scans it on each
 * call, so a query before the fill finds no rows. Results are lists of shared pointers to rows,
 * not copies of their contents.
 */
#include "events/data/SignInRewardStaticData.h"

#include <charconv>
#include <optional>

#include "content/StaticTable.h"

namespace Game {

namespace {

StaticTable<SignInRewardStaticData>& Table() {
    // Built on the first call, so no other static object can reach the table before it exists.
    // Rows are keyed by _id.
    static StaticTable<SignInRewardStaticData> table(std::string(SignInRewardStaticData::TableName),
                                                     [](const SignInRewardStaticData& row) { return row._id; });
    return table;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" gives 12, while "12a", " 12" and an empty text give
    // nothing.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

SignInRewardStaticData::Rows OfType(std::string_view type) {
    SignInRewardStaticData::Rows rows;
    for (const auto& row : Table().Rows())
        if (row->Type == type) rows.push_back(row);
    return rows;
}

} // namespace

void SignInRewardStaticData::InitStaticData(std::string_view text, bool force) {
    // Only first-week rows count as loaded, so a table holding just weekly rows is read again even
    // without force.
    if (!force && !OfType(FirstWeekType).empty()) return;
    Table().Fill(text, true);
}

SignInRewardStaticData::Rows SignInRewardStaticData::GetStaticDataByType(std::string_view type,
                                                                         std::string_view stageCondition) {
    if (type == FirstWeekType) return OfType(type);
    if (type != WeekType) return {};
    const int stage = ParseInt(stageCondition).value_or(0);
    // The largest group key below the stage; the group "0" when none is.
    std::optional<int> best;
    for (const auto& row : Table().Rows()) {
        if (row->Type != type) continue;
        const auto key = ParseInt(row->StageCondition);
        // The comparison is strict. With keys 0, 10 and 20, stage 20 picks 10, stage 21 picks 20,
        // and stage 0 picks none and falls back to the group "0".
        if (key && *key < stage && (!best || *key > *best)) best = key;
    }
    Rows rows;
    for (const auto& row : Table().Rows()) {
        if (row->Type != type) continue;
        const auto key = ParseInt(row->StageCondition);
        // With a best key the match is by number, so "7" and "07" share a group and a key that is
        // no integer never matches. The fallback compares text, so "00" is not taken for "0".
        if (best ? key == best : row->StageCondition == "0") rows.push_back(row);
    }
    return rows;
}

ENG_RECORD_DEFINE(SignInRewardStaticData, ENG_FIELD(_id), ENG_FIELD(Type), ENG_FIELD(WeekDay),
                  ENG_FIELD(StageCondition), ENG_FIELD(DropID), ENG_FIELD(Name), ENG_FIELD(Icon))

} // namespace Game
