/*
 * Loads the skin rows into one static table keyed by ID and turns a row's attribute group text
 * into a summed attribute set. AttributeData walks the list from AttributeGroupList and looks each
 * group up in AttributeGroupStaticData, so that table must be loaded before sums are asked for.
 */
#include "roles/FashionStaticData.h"

#include <unordered_map>

#include "character/AttributeData.h"
#include "character/AttributeGroupStaticData.h"
#include "character/AttributeStaticData.h"
#include "character/TableRowReader.h"
#include "content/DataTable.h"
#include "content/RunState.h"
#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(FashionStaticData, ENG_FIELD(ID), ENG_FIELD(Role), ENG_FIELD(Model), ENG_FIELD(Image),
                  ENG_FIELD(SkinName), ENG_FIELD(AttributeGroup), ENG_FIELD(Version))

namespace {
StaticTable<FashionStaticData>& Map() {
    static StaticTable<FashionStaticData> table{std::string(FashionStaticData::TableName)};
    return table;
}
} // namespace

void FashionStaticData::InitStaticData(std::string_view text, bool force) {
    // A filled table is kept unless force is set; a forced load clears first, so rows absent from
    // the new text do not linger.
    if (!Map().Empty() && !force) return;
    Map().Clear();
    for (auto& row : TableRowReader::Read<FashionStaticData>(text))
        if (!row->ID.empty()) Map().Add(std::move(row));
}

void FashionStaticData::Clear() {
    Map().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kFashionStaticDataEndsWithTheRun = RunState::AtNewRun(nullptr, &FashionStaticData::Clear);
} // namespace

std::shared_ptr<FashionStaticData> FashionStaticData::GetStaticData(std::string_view id) {
    if (id.empty()) return nullptr;
    return Map().Get(id);
}

const std::vector<std::string>& FashionStaticData::AttributeGroupList() const {
    // Split on the first call only; a later change to AttributeGroup on this row is not picked up.
    if (!groups_) {
        std::vector<std::string> groups;
        for (auto& part : DataTable::SplitList(AttributeGroup)) {
            if (!part.empty()) groups.push_back(std::move(part));
        }
        groups_ = std::move(groups);
    }
    return *groups_;
}

std::shared_ptr<AttributeData> FashionStaticData::AttributeData() const {
    // The Game:: prefix is needed because the method's own name hides the class here.
    auto set = std::make_shared<Game::AttributeData>();
    for (const auto& group : AttributeGroupList())
        set->CalculateAttr(AttributeGroupStaticData::GetAttributeStaticData(group), 1.0f);
    return set;
}

} // namespace Game
