/*
 * Translates between channel names and codes over one process-wide table, built on first use and
 * filled from text. A lookup by name goes through the table's key, while a lookup by code scans
 * the rows. Both hand an unmatched input back, so a result equal to the input can mean a miss.
 */
#include "account/data/CNChannelStaticData.h"

#include "core/RunState.h"

namespace Game {

StaticTable<CNChannelStaticData>& CNChannelStaticData::Table() {
    static StaticTable<CNChannelStaticData> table(std::string(TableName),
                                                  [](const CNChannelStaticData& row) { return row.Name; });
    return table;
}

void CNChannelStaticData::InitStaticData(std::string_view text, bool force) {
    Table().Fill(text, force);
}

void CNChannelStaticData::Clear() {
    Table().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kCNChannelStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &CNChannelStaticData::Clear);
} // namespace

std::string CNChannelStaticData::GetCode(std::string_view name) {
    if (name.empty()) return {};
    auto row = Table().Find(name);
    // A row that is present with an empty Code yields empty text; the name stands in only when no
    // row is found.
    return row ? row->Code : std::string(name);
}

std::string CNChannelStaticData::GetName(std::string_view code) {
    if (code.empty()) return {};
    // Codes are not the key, so two names may share one; GetName(GetCode(name)) can then return
    // the other name.
    for (const auto& row : Table().Rows())
        if (row->Code == code) return row->Name;
    return std::string(code);
}

std::vector<std::string> CNChannelStaticData::GetChannelList() {
    std::vector<std::string> out;
    for (const auto& row : Table().Rows())
        if (!row->Code.empty()) out.push_back(row->Name);
    return out;
}

ENG_RECORD_DEFINE(CNChannelStaticData, ENG_FIELD(Name), ENG_FIELD(Code))

} // namespace Game
