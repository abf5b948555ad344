/*
 * Merges bound ids from two sources under opposite rules: a login request overwrites what is held,
 * while another SocialInfo only fills gaps. In both, an empty source value never erases a held
 * one.
 */
#include "account/data/SocialInfo.h"

#include "account/data/LoginInfo.h"

namespace Game {

namespace {
void TakeSet(std::string& field, const std::optional<std::string>& from) {
    if (from && !from->empty()) field = *from;
}
void FillEmpty(std::string& field, const std::string& from) {
    if (field.empty() && !from.empty()) field = from;
}
} // namespace

bool SocialInfo::HasBind() const {
    // Any non-empty id counts here, without the length test that LoginInfo applies to GoogleID and
    // AppleID.
    return !GoogleID.empty() || !AppleID.empty() || !DrelvoID.empty() || !FBID.empty();
}

// With FBID "a" held and "b" in the request, the result is "b". The request's AID, DBID and
// Version are not taken.
void SocialInfo::Parse(const LoginInfo& info) {
    TakeSet(FBID, info.FBID);
    TakeSet(FBName, info.FBName);
    TakeSet(GoogleID, info.GoogleID);
    TakeSet(AppleID, info.AppleID);
    TakeSet(DrelvoID, info.DrelvoID);
    TakeSet(CNChannel, info.CNChannel);
    TakeSet(CNChannelID, info.CNChannelID);
    TakeSet(CNVrid, info.CNVrid);
    TakeSet(Token, info.Token);
}

void SocialInfo::Parse(const SocialInfo& other) {
    // With FBID "a" held and "b" in the other, "a" stays; merging several records therefore
    // favours the earliest one that has the id.
    FillEmpty(FBID, other.FBID);
    FillEmpty(FBName, other.FBName);
    FillEmpty(GoogleAdsID, other.GoogleAdsID);
    FillEmpty(AppleIDFA, other.AppleIDFA);
    FillEmpty(GoogleID, other.GoogleID);
    FillEmpty(AppleID, other.AppleID);
    FillEmpty(DrelvoID, other.DrelvoID);
    FillEmpty(CNChannel, other.CNChannel);
    FillEmpty(CNChannelID, other.CNChannelID);
    FillEmpty(CNVrid, other.CNVrid);
}

ENG_RECORD_DEFINE(SocialInfo, ENG_FIELD(_id), ENG_FIELD(FBID), ENG_FIELD(FBName), ENG_FIELD(GoogleAdsID),
                  ENG_FIELD(AppleIDFA), ENG_FIELD(GoogleID), ENG_FIELD(AppleID), ENG_FIELD(DrelvoID),
                  ENG_FIELD(CNChannel), ENG_FIELD(CNChannelID), ENG_FIELD(CNVrid), ENG_FIELD(Token))

} // namespace Game
