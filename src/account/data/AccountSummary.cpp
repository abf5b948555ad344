/*
 * Copies the identifying and display fields of an account record into a new summary; an account
 * without an id gets an empty one.
 */
#include "account/data/AccountSummary.h"

#include "account/data/AccountInfo.h"

namespace Game {

LoginAccount::AccountSummary AccountSummaryOf(const AccountInfo& info) {
    LoginAccount::AccountSummary summary;
    summary.id = info.ID();
    summary.DBID = info.DBID;
    summary.Name = info.Name;
    summary.Level = info.Level;
    summary.HeadPic = info.HeadPic;
    summary.HeadFrame = info.HeadFrame;
    summary.LastLogin = info.LastLogin;
    return summary;
}

} // namespace Game
