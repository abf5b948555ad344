/*
 * Fills a leaderboard row from an account, an account summary or a one-against-one record. Rank is
 * not set by these methods.
 */
#include "social/data/RankData.h"

#include "account/data/AccountInfo.h"
#include "account/data/AccountSubInfo.h"
#include "challenges/data/PVP1V1Score.h"

namespace Game {

ENG_RECORD_DEFINE(RankData, ENG_FIELD(_id), ENG_FIELD(Rank), ENG_FIELD(Name), ENG_FIELD(Icon), ENG_FIELD(Frame),
                  ENG_FIELD(RoleIDs), ENG_FIELD(SecendValue), ENG_FIELD(Value))

void RankData::SetInfo(const AccountInfo& info) {
    Name = info.Name;
    Icon = info.HeadPic;
    Frame = info.HeadFrame;
    _id = info._id;
    SecendValue = info.GName;
}

// Leaves _id as it was, so a reused row keeps its earlier id.
void RankData::SetInfo(const AccountSubInfo& info) {
    Name = info.Name;
    Icon = info.HeadPic;
    Frame = info.HeadFrame;
    SecendValue = info.GName;
}

void RankData::Set1V1Info(const PVP1V1Score& score) {
    // The cast names the summary overload explicitly.
    SetInfo(static_cast<const AccountSubInfo&>(score));
    Value = score.Score;
    // An empty list leaves the role ids already in the row in place.
    if (!score.RoleIDs.empty()) RoleIDs = score.RoleIDs;
}

} // namespace Game
