#include "social/data/GFInviteRewardStaticData.h"

#include "core/RunState.h"
#include "items/data/ItemStaticData.h"
#include "social/data/InviteRewardTable.h"

namespace Game {

namespace {
using Table = InviteRewardTable<GFInviteRewardStaticData>;
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kGFInviteRewardStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &GFInviteRewardStaticData::Clear);
} // namespace

void GFInviteRewardStaticData::InitStaticData(std::string_view text, bool force) {
    Table::Init(text, force);
}

void GFInviteRewardStaticData::Clear() {
    Table::Clear();
}

std::shared_ptr<GFInviteRewardStaticData> GFInviteRewardStaticData::GetStaticData(int inviteCount) {
    return Table::Get(inviteCount);
}

const std::vector<std::shared_ptr<GFInviteRewardStaticData>>& GFInviteRewardStaticData::StaticDataList() {
    return Table::Rows();
}

std::shared_ptr<Game::ItemStaticData> GFInviteRewardStaticData::ItemStaticData() const {
    if (!item_) item_ = Game::ItemStaticData::GetStaticData(ItemID);
    return item_;
}

ENG_RECORD_DEFINE(GFInviteRewardStaticData, ENG_FIELD(InviteCount), ENG_FIELD(ItemID), ENG_FIELD(ItemCount))

} // namespace Game
