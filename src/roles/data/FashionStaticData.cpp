/*
 * Loads the role skins into one shared table and answers which skins a role can show and what
 * attributes a skin adds. InitStaticData parses and checks the rows, and the static lookups then
 * hand out shared pointers to them. For attributes, a row splits its AttributeGroup text once,
 * keeps the parts, and sums the static attributes of each group into a fresh set. Ids stay text
 * throughout and are parsed as numbers only for the load checks and the default-skin test.
 */
#include "roles/data/FashionStaticData.h"

#include <charconv>

#include "character/data/AttributeData.h"
#include "character/data/AttributeGroupStaticData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/TableRowReader.h"
#include "content/DataTable.h"
#include "content/StaticTable.h"
#include "core/RunState.h"
#include "core/VersionControlManager.h"
#include "engine/base/Log.h"

namespace Game {

// The cached groups_ is left out of the record because it is derived from AttributeGroup.
ENG_RECORD_DEFINE(FashionStaticData, ENG_FIELD(ID), ENG_FIELD(Role), ENG_FIELD(Model), ENG_FIELD(Image),
                  ENG_FIELD(SkinName), ENG_FIELD(Info), ENG_FIELD(AttributeGroup), ENG_FIELD(Source),
                  ENG_FIELD(Version))

namespace {
// The whole text as a decimal 32-bit integer.
bool ParseID(std::string_view text, int& number) {
    // from_chars stops at the first character it can't use, so the end test is what rejects "12a".
    // Empty text, a leading space or plus sign, and values beyond int fail as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

StaticTable<FashionStaticData>& FashionTable() {
    static StaticTable<FashionStaticData> table{std::string(FashionStaticData::TableName)};
    return table;
}
} // namespace

void FashionStaticData::InitStaticData(std::string_view text, bool force) {
    if (!FashionTable().Empty() && !force) return;
    FashionTable().Clear();
    for (auto& row : TableRowReader::Read<FashionStaticData>(text)) {
        if (row->ID.empty()) continue;
        int number = 0;
        // Such a row stays (a non-numeric id is not a default skin; a non-numeric switch never shows it).
        if (!ParseID(row->ID, number)) eng::log::Error("{}: skin id \"{}\" is not a number", TableName, row->ID);
        if (!row->Version.empty() && !ParseID(row->Version, number))
            eng::log::Error("{}: skin {} has the switch \"{}\", not a number", TableName, row->ID, row->Version);
        // The row is moved last because the checks above still read its ID and Version.
        FashionTable().Add(std::move(row));
    }
}

void FashionStaticData::Clear() {
    FashionTable().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kFashionStaticDataEndsWithTheRun = RunState::AtNewRun(nullptr, &FashionStaticData::Clear);
} // namespace

std::shared_ptr<FashionStaticData> FashionStaticData::GetStaticData(std::string_view id) {
    if (id.empty()) return nullptr;
    return FashionTable().Get(id);
}

std::vector<std::shared_ptr<FashionStaticData>>
FashionStaticData::GetStaticDataListByRole(std::string_view inRoleID, std::string_view inVersionInfo) {
    std::vector<std::shared_ptr<FashionStaticData>> list;
    if (inRoleID.empty()) return list;
    for (const auto& row : FashionTable().Rows())
        if (row->Role == inRoleID &&
            (row->Version.empty() || VersionControlManager::IsVersionActive(inVersionInfo, row->Version)))
            list.push_back(row);
    return list;
}

bool FashionStaticData::IsDefaultID() const {
    if (ID.empty()) return true;
    int number = 0;
    // "500" gives true and "501" false; text that doesn't parse, such as "12a", gives false
    // whatever digits it starts with.
    return ParseID(ID, number) && number <= DefaultIDLimit;
}

const std::vector<std::string>& FashionStaticData::AttributeGroupList() const {
    // The optional tells "not split yet" from "split into nothing", so an empty list is also built
    // just once. A change to AttributeGroup after the first call is not picked up. This const
    // method writes to the row, so simultaneous first calls on one row need outside locking.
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
    // The Game:: prefix is needed because inside this class the plain name AttributeData means the
    // method.
    auto set = std::make_shared<Game::AttributeData>();
    for (const auto& group : AttributeGroupList())
        set->CalculateAttr(AttributeGroupStaticData::GetAttributeStaticData(group), 1.0f);
    return set;
}

} // namespace Game
