#include "social/data/FBInviteRewardStaticData.h"

#include "core/RunState.h"
#include "items/data/ItemStaticData.h"
#include "social/data/InviteRewardTable.h"

namespace Game {

namespace {
using Table = InviteRewardTable<FBInviteRewardStaticData>;
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kFBInviteRewardStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &FBInviteRewardStaticData::Clear);
} // namespace

void FBInviteRewardStaticData::InitStaticData(std::string_view text, bool force) {
    Table::Init(text, force);
}

void FBInviteRewardStaticData::Clear() {
    Table::Clear();
}

std::shared_ptr<FBInviteRewardStaticData> FBInviteRewardStaticData::GetStaticData(int inviteCount) {
    return Table::Get(inviteCount);
}

const std::vector<std::shared_ptr<FBInviteRewardStaticData>>& FBInviteRewardStaticData::StaticDataList() {
    return Table::Rows();
}

std::shared_ptr<Game::ItemStaticData> FBInviteRewardStaticData::ItemStaticData() const {
    if (!item_) item_ = Game::ItemStaticData::GetStaticData(ItemID);
    return item_;
}

ENG_RECORD_DEFINE(FBInviteRewardStaticData, ENG_FIELD(InviteCount), ENG_FIELD(ItemID), ENG_FIELD(ItemCount))

} // namespace Game
