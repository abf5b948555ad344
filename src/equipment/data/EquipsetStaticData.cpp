/*
 * Keeps the equipment set rows in two indexes, by set id and by set type, and answers lookups by
 * id, role type, set type or both of the last two. Filling starts with Clear, which is also
 * registered to run at a new run, so the two indexes empty together. Each row also turns its '-'
 * texts into lists on demand: the list getters go through Split, which does the work once per row
 * and keeps the result.
 */
#include "equipment/data/EquipsetStaticData.h"

#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "content/RowGroups.h"
#include "core/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(EquipsetStaticData, ENG_FIELD(SetID), ENG_FIELD(SetAttrID_2), ENG_FIELD(SetAttrID_4),
                  ENG_FIELD(SetAttrID_6), ENG_FIELD(WholeBlueEffect), ENG_FIELD(WholePurpleEffect),
                  ENG_FIELD(WholeGoldEffect), ENG_FIELD(LobbyBlueEffect), ENG_FIELD(LobbyPurpleEffect),
                  ENG_FIELD(LobbyGoldEffect), ENG_FIELD(SetName), ENG_FIELD(SetInfo_2), ENG_FIELD(SetInfo_4),
                  ENG_FIELD(SetInfo_6), ENG_FIELD(description), ENG_FIELD(RoleType), ENG_FIELD(SetType),
                  ENG_FIELD(SetReviewItemIDs), ENG_FIELD(Icon), ENG_FIELD(Version))

struct EquipsetStaticData::Lists {
    // The split form of the row's list texts, built as a whole by Split and not changed
    // afterwards.
    std::vector<std::string> wholeGold;
    std::vector<std::string> wholePurple;
    std::vector<std::string> wholeBlue;
    std::vector<std::string> lobbyPurple;
    std::vector<std::string> lobbyGold;
    std::vector<std::string> review;
};

namespace {
// Built on first use, so it can be reached at any point of program start-up; the same holds for
// Table().
RowGroups<EquipsetStaticData, int>& BySetType() {
    static RowGroups<EquipsetStaticData, int> groups;
    return groups;
}
} // namespace

StaticTable<EquipsetStaticData, std::string>& EquipsetStaticData::Table() {
    // The key is named explicitly because the row's id field is SetID.
    static StaticTable<EquipsetStaticData, std::string> table(std::string(TableName),
                                                              [](const EquipsetStaticData& row) { return row.SetID; });
    return table;
}

void EquipsetStaticData::InitStaticData(std::string_view text, bool /*IsFouce*/) {
    Clear();
    for (auto& row : DataTable(std::string(text)).CreateDataObjectByTable<EquipsetStaticData>()) {
        // Must come before the move into Table(), which leaves `row` empty.
        BySetType().Add(row->SetType, row);
        Table().Add(std::move(row));
    }
}

// Both indexes have to go together: rows left in one would still be found by set type after they
// were gone by id, or the reverse. Rows that a caller holds by shared pointer stay valid.
void EquipsetStaticData::Clear() {
    Table().Clear();
    BySetType().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kEquipsetStaticDataEndsWithTheRun = RunState::AtNewRun(nullptr, &EquipsetStaticData::Clear);
} // namespace

std::shared_ptr<EquipsetStaticData> EquipsetStaticData::GetStaticData(std::string_view setId) {
    if (setId.empty()) return nullptr;
    return Table().Get(std::string(setId));
}

std::shared_ptr<EquipsetStaticData> EquipsetStaticData::GetStaticDataByRoleType(const std::string& roleType) {
    // No index exists for the role type, so this walks the whole table and stops at the first
    // match.
    for (const auto& row : Table().Rows())
        if (row->RoleType == roleType) return row;
    return nullptr;
}

std::vector<std::shared_ptr<EquipsetStaticData>> EquipsetStaticData::GetSetStaticDataBySetType(int setType) {
    const auto* rows = BySetType().Find(setType);
    // The vector is a copy that the caller may reorder or trim, but the rows in it are the shared
    // ones. An unknown type gives an empty vector.
    return rows ? *rows : std::vector<std::shared_ptr<EquipsetStaticData>>();
}

std::vector<std::shared_ptr<EquipsetStaticData>>
EquipsetStaticData::GetSetStaticDataBySetRoleTypeAndSetType(int setType, const std::string& roleType) {
    std::vector<std::shared_ptr<EquipsetStaticData>> out;
    // Narrows the set type's rows, so the result keeps their order; an unknown set type or a role
    // type without a match gives an empty vector.
    for (const auto& row : GetSetStaticDataBySetType(setType))
        if (row->RoleType == roleType) out.push_back(row);
    return out;
}

std::string EquipsetStaticData::GetSetName() const {
    // SetName holds a text key, not the text to show; the lookup is repeated on each call.
    return LocalizationText::Get(SetName);
}

std::string EquipsetStaticData::GetDescription() const {
    return LocalizationText::Get(description);
}

// Fills the mutable cache behind the const getters. Once it is filled, later changes to the text
// fields are not seen, and a copy of the row shares the same lists. Nothing locks the cache.
const EquipsetStaticData::Lists& EquipsetStaticData::Split() const {
    if (!lists_) {
        auto lists = std::make_shared<Lists>();
        // The guard makes the size tell whether there is a gold effect: an empty text gives size 0
        // here, while the unguarded lists below give size 1 with an empty entry.
        if (!WholeGoldEffect.empty()) lists->wholeGold = DataTable::SplitList(WholeGoldEffect);
        lists->wholePurple = DataTable::SplitList(WholePurpleEffect);
        lists->wholeBlue = DataTable::SplitList(WholeBlueEffect);
        lists->lobbyPurple = DataTable::SplitList(LobbyPurpleEffect);
        lists->lobbyGold = DataTable::SplitList(LobbyGoldEffect);
        lists->review = DataTable::SplitList(SetReviewItemIDs);
        // Stored only when every list is done, so an exception during a split leaves the cache
        // unset and the next call starts again.
        lists_ = std::move(lists);
    }
    return *lists_;
}

const std::vector<std::string>& EquipsetStaticData::WholeGoldEffectList() const {
    // The reference points into the row's cache, so the caller must keep the row alive while using
    // it. The purple and blue whole-set getters work the same way.
    return Split().wholeGold;
}

const std::vector<std::string>& EquipsetStaticData::WholePurpleEffectList() const {
    return Split().wholePurple;
}

const std::vector<std::string>& EquipsetStaticData::WholeBlueEffectList() const {
    return Split().wholeBlue;
}

std::vector<std::string> EquipsetStaticData::LobbyPurpleEffectList() const {
    // Returned by value, so this list may outlive the row or be changed without touching the
    // cache.
    return Split().lobbyPurple;
}

std::vector<std::string> EquipsetStaticData::LobbyGoldEffectList() const {
    return Split().lobbyGold;
}

std::vector<std::string> EquipsetStaticData::SetReviewItemIDList() const {
    return Split().review;
}

} // namespace Game
