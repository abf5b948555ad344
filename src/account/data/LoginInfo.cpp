/*
 * Builds a login request from a known account and tells which platform ids in it count as set.
 */
#include "account/data/LoginInfo.h"

#include "account/data/AccountInfo.h"

namespace Game {

namespace {
bool Set(const std::optional<std::string>& text) {
    return text && !text->empty();
}
} // namespace

// An account without an id gives an empty AID; the optional ids stay unset.
LoginInfo::LoginInfo(const AccountInfo& info) : AID(info._id.value_or("")), DBID(info.DBID) {}

bool LoginInfo::HasGoogle() const {
    return GoogleID && GoogleID->size() > 3;
}
bool LoginInfo::HasApple() const {
    return AppleID && AppleID->size() > 3;
}
bool LoginInfo::HasDrelvo() const {
    return Set(DrelvoID);
}
// FBID and DrelvoID count when not empty, but GoogleID and AppleID go through their length test:
// "abc" is no binding, "abcd" is one.
bool LoginInfo::HasBindAccount() const {
    return Set(FBID) || HasGoogle() || HasApple() || Set(DrelvoID);
}

ENG_RECORD_DEFINE(LoginInfo, ENG_FIELD(AID), ENG_FIELD(FBID), ENG_FIELD(FBName), ENG_FIELD(GoogleID),
                  ENG_FIELD(AppleID), ENG_FIELD(DrelvoID), ENG_FIELD(CNChannelID), ENG_FIELD(CNChannel),
                  ENG_FIELD(CNVrid), ENG_FIELD(DBID), ENG_FIELD(Token), ENG_FIELD(Version))

} // namespace Game
