/*
 * Builds a login body from an account record and tells which sign-in ids it carries, an absent
 * optional and an empty string both counting as none.
 */
#include "account/LoginInfo.h"

#include "account/AccountInfo.h"

namespace Game {

namespace {
bool Set(const std::optional<std::string>& text) {
    return text && !text->empty();
}
} // namespace

LoginInfo::LoginInfo(const AccountInfo& info) : AID(info._id.value_or("")), DBID(info.DBID) {}

bool LoginInfo::HasGoogle() const {
    // An id of three characters or fewer counts as absent: "abc" gives false, "abcd" gives true.
    return GoogleID && GoogleID->size() > 3;
}
bool LoginInfo::HasApple() const {
    return AppleID && AppleID->size() > 3;
}
bool LoginInfo::HasDrelvo() const {
    return Set(DrelvoID);
}
bool LoginInfo::HasBindAccount() const {
    return Set(FBID) || HasGoogle() || HasApple() || Set(DrelvoID);
}

} // namespace Game
