/*
 * Keeps the rate-event rows in one shared table and matches their tags against a query.
 * InitStaticData fills the table, the lookups read it, and the callback registered below empties
 * it when a new run starts. A row splits its Tags text once, and both CheckTags overloads test
 * against that set.
 */
#include "items/data/ExtraDropRateStaticData.h"

#include <map>

#include "content/LocalizationText.h"
#include "content/StaticTable.h"
#include "core/RunState.h"

namespace Game {

namespace {

StaticTable<ExtraDropRateStaticData>& ExtraDropRateRows() {
    static StaticTable<ExtraDropRateStaticData> table{std::string(ExtraDropRateStaticData::TableName)};
    return table;
}

} // namespace

void ExtraDropRateStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    ExtraDropRateRows().Fill(inDataText, IsFouce);
}

void ExtraDropRateStaticData::Clear() {
    ExtraDropRateRows().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kExtraDropRateStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &ExtraDropRateStaticData::Clear);
} // namespace

std::shared_ptr<ExtraDropRateStaticData> ExtraDropRateStaticData::GetStaticData(std::string_view inID) {
    return ExtraDropRateRows().Get(inID);
}

std::vector<std::string> ExtraDropRateStaticData::GetIDNameList() {
    std::vector<std::string> names;
    for (const auto& row : ExtraDropRateRows().Rows())
        names.push_back(row->IDName());
    return names;
}

std::string ExtraDropRateStaticData::Name() const {
    return LocalizationText::Get(NameKey);
}

std::string ExtraDropRateStaticData::IDName() const {
    return ID + ": " + Name();
}

// The set is cached, so a change to Tags after the first call is not seen. A text such as
// "Gold--A-" gives Gold and A.
const std::set<std::string>& ExtraDropRateStaticData::TagSet() const {
    if (!tagSet_) {
        auto set = std::make_shared<std::set<std::string>>();
        std::string_view rest = Tags;
        while (true) {
            const auto dash = rest.find('-');
            const auto part = rest.substr(0, dash);
            if (!part.empty()) set->emplace(part);
            // Needed to end the loop: npos + 1 wraps to 0, so remove_prefix would then drop
            // nothing and the last part would repeat forever.
            if (dash == std::string_view::npos) break;
            rest.remove_prefix(dash + 1);
        }
        tagSet_ = std::move(set);
    }
    return *tagSet_;
}

bool ExtraDropRateStaticData::CheckTags(const std::set<std::string>& inTags) const {
    const auto& own = TagSet();
    for (const auto& tag : inTags)
        if (own.count(tag)) return true;
    return false;
}

// The grouping makes no difference here: for {{A, B}, {C}} a row with only B passes. An empty
// query gives false.
bool ExtraDropRateStaticData::CheckTags(const TagQuery& inTags) const {
    const auto& own = TagSet();
    for (const auto& alternative : inTags)
        for (const auto& tag : alternative)
            if (own.count(tag)) return true;
    return false;
}

ENG_RECORD_DEFINE(ExtraDropRateStaticData, ENG_FIELD(ID), ENG_FIELD(NameKey), ENG_FIELD(Tags))

} // namespace Game
