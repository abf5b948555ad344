/*
 * Holds the extra-drop rate rows, builds their display names and tells whether a row shares a tag
 * with a given set. Lookups use the map, while GetIDNameList follows a separate list that keeps
 * the table's order, so loading and clearing must change both together. A row's tag text is split
 * on first use, and both CheckTags overloads work on that result.
 */
#include "items/ExtraDropRateStaticData.h"

#include <map>

#include "character/TableRowReader.h"
#include "content/LocalizationText.h"

namespace Game {

namespace {

// Each id in order is a key of rows and stands there once. GetIDNameList relies on this, since
// at() throws for a missing key.
struct Table {
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::shared_ptr<ExtraDropRateStaticData>, std::less<>> rows;
    std::vector<std::string> order;
};

Table& Rows() {
    static Table table;
    return table;
}

} // namespace

void ExtraDropRateStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    Table& table = Rows();
    if (!table.rows.empty() && !IsFouce) return;
    table.rows.clear();
    table.order.clear();
    for (auto& row : TableRowReader::Read<ExtraDropRateStaticData>(inDataText)) {
        if (!row) continue;
        // A repeated ID replaces the earlier row but keeps its first place: rows A, B, A are
        // listed as A, B, with the data of the later A.
        auto [it, added] = table.rows.insert_or_assign(row->ID, row);
        if (added) table.order.push_back(it->first);
    }
}

void ExtraDropRateStaticData::Clear() {
    Rows().rows.clear();
    Rows().order.clear();
}

std::shared_ptr<ExtraDropRateStaticData> ExtraDropRateStaticData::GetStaticData(std::string_view inID) {
    const auto it = Rows().rows.find(inID);
    return it == Rows().rows.end() ? nullptr : it->second;
}

std::vector<std::string> ExtraDropRateStaticData::GetIDNameList() {
    std::vector<std::string> names;
    for (const auto& id : Rows().order)
        names.push_back(Rows().rows.at(id)->IDName());
    return names;
}

std::string ExtraDropRateStaticData::Name() const {
    return LocalizationText::Get(NameKey);
}

std::string ExtraDropRateStaticData::IDName() const {
    return ID + ": " + Name();
}

const std::set<std::string>& ExtraDropRateStaticData::TagSet() const {
    if (!tagSet_) {
        auto set = std::make_shared<std::set<std::string>>();
        std::string_view rest = Tags;
        while (true) {
            const auto dash = rest.find('-');
            const auto part = rest.substr(0, dash);
            // Empty parts are dropped, so "a--b-" gives the two tags a and b, and a row without
            // tags gets an empty set that matches nothing.
            if (!part.empty()) set->emplace(part);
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

// One shared tag in any alternative is enough: {{a, b}, {c}} matches a row that has only b. An
// empty query matches no row.
bool ExtraDropRateStaticData::CheckTags(const TagQuery& inTags) const {
    const auto& own = TagSet();
    for (const auto& alternative : inTags)
        for (const auto& tag : alternative)
            if (own.count(tag)) return true;
    return false;
}

} // namespace Game
