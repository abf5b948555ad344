/*
 * Copies a player's own account summary into the shorter public one and defines the mapped field
 * list of that public record.
 */
#include "account/data/AccountSubInfo.h"

#include "account/data/AccountInfo.h"

namespace Game {

void AccountSubInfo::SetInfo(const AccountInfo& inInfo) {
    // Without an account id, ID() returns an empty text and AID becomes empty too.
    AID = inInfo.ID();
    Name = inInfo.Name;
    Level = inInfo.Level;
    FightValue = inInfo.FightValue;
    HeadPic = inInfo.HeadPic;
    HeadFrame = inInfo.HeadFrame;
    DBID = inInfo.DBID;
    LastLogin = inInfo.LastLogin;
    GName = inInfo.GName;
    Leader = inInfo.Leader;
}

ENG_RECORD_DEFINE(AccountSubInfo, ENG_FIELD(AID), ENG_FIELD(DBID), ENG_FIELD(Name), ENG_FIELD(GName), ENG_FIELD(Level),
                  ENG_FIELD(FightValue), ENG_FIELD(Leader), ENG_FIELD(HeadPic), ENG_FIELD(HeadFrame),
                  ENG_FIELD(LastLogin))

} // namespace Game
