/*
 * Holds the invite reward rows twice, as the full list in table order and as a lookup by invite
 * count. InitStaticData fills both from the table text, and Clear empties both, also when a new
 * run starts.
 */
#include "social/FBInviteRewardStaticData.h"

#include "character/TableRowReader.h"
#include "content/StaticTable.h"
#include "core/RunState.h"
#include "items/ItemStaticData.h"

namespace Game {

namespace {

// Every row in table order (StaticDataList), and the first row of each invite count.
std::vector<std::shared_ptr<FBInviteRewardStaticData>>& Rows() {
    static std::vector<std::shared_ptr<FBInviteRewardStaticData>> rows;
    return rows;
}

StaticTable<FBInviteRewardStaticData, int>& ByCount() {
    static StaticTable<FBInviteRewardStaticData, int> table(
        std::string(FBInviteRewardStaticData::TableName),
        [](const FBInviteRewardStaticData& row) { return row.InviteCount; });
    return table;
}

} // namespace

void FBInviteRewardStaticData::InitStaticData(std::string_view text, bool force) {
    // Loaded rows are kept unless force is set. A load that gave no rows leaves the list empty, so
    // the next call reads again.
    if (!force && !Rows().empty()) return;
    Rows() = TableRowReader::Read<FBInviteRewardStaticData>(text);
    // Without this, a row of an earlier load would keep its count and shut out the new one.
    ByCount().Clear();
    // With counts 5, 10, 5 the list keeps three rows and the lookup two.
    for (const auto& row : Rows())
        if (!ByCount().Contains(row->InviteCount)) ByCount().Add(row);
}

void FBInviteRewardStaticData::Clear() {
    Rows().clear();
    ByCount().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kFBInviteRewardStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &FBInviteRewardStaticData::Clear);
} // namespace

std::shared_ptr<FBInviteRewardStaticData> FBInviteRewardStaticData::GetStaticData(int inviteCount) {
    return ByCount().Get(inviteCount);
}

const std::vector<std::shared_ptr<FBInviteRewardStaticData>>& FBInviteRewardStaticData::StaticDataList() {
    return Rows();
}

std::shared_ptr<Game::ItemStaticData> FBInviteRewardStaticData::ItemStaticData() const {
    return Game::ItemStaticData::GetStaticData(ItemID);
}

ENG_RECORD_DEFINE(FBInviteRewardStaticData, ENG_FIELD(InviteCount), ENG_FIELD(ItemID), ENG_FIELD(ItemCount))

} // namespace Game
