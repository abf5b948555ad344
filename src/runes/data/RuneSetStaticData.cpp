#include "runes/data/RuneSetStaticData.h"

#include "content/LocalizationText.h"
#include "content/StaticTable.h"
#include "core/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(RuneSetStaticData, ENG_FIELD(SetID), ENG_FIELD(SetStatus_2), ENG_FIELD(SetStatus_4),
                  ENG_FIELD(SetStatus_6), ENG_FIELD(Icon), ENG_FIELD(Info), ENG_FIELD(description),
                  ENG_FIELD(SetInfo_2), ENG_FIELD(SetInfo_4), ENG_FIELD(VersionControl))

namespace {

// Keyed by SetID; a later row of a set replaces the earlier one in its place.
StaticTable<RuneSetStaticData>& Rows() {
    static StaticTable<RuneSetStaticData> rows(std::string(RuneSetStaticData::TableName),
                                               [](const RuneSetStaticData& row) { return row.SetID; });
    return rows;
}

} // namespace

void RuneSetStaticData::InitStaticData(std::string_view text, bool /*force*/) {
    Rows().Fill(text, true);
}

void RuneSetStaticData::Clear() {
    Rows().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kRuneSetStaticDataEndsWithTheRun = RunState::AtNewRun(nullptr, &RuneSetStaticData::Clear);
} // namespace

std::shared_ptr<RuneSetStaticData> RuneSetStaticData::GetStaticData(std::string_view setId) {
    return Rows().Find(setId);
}

std::vector<std::string> RuneSetStaticData::GetAllSetIDs() {
    std::vector<std::string> ids;
    ids.reserve(Rows().Size());
    for (const auto& row : Rows().Rows()) {
        ids.push_back(row->SetID);
    }
    return ids;
}

std::string RuneSetStaticData::SetName() const {
    return LocalizationText::Get(Info);
}

std::string RuneSetStaticData::SetInfo() const {
    return LocalizationText::Get(description);
}

} // namespace Game
