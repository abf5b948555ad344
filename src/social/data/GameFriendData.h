#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountSubInfo.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AccountInfo;

// Whom the server lets ask this player to be friends (carried as a number; the server applies it).
enum class EGameFriendAskSetting : int { NotAccept = -1, NeedCheckAsk = 0, AutoAgreeAsk = 1 };

// One in-game friend (or asking or black-listed player): the other player's summary and this player's last gift.
class GameFriendData {
public:
    // LastGift is a day before the game clock's present time.
    GameFriendData();

    std::shared_ptr<AccountSubInfo> Info;
    eng::DateTime LastGift;

    // The other player's account id; empty without a summary.
    std::string AID() const { return Info ? Info->AID : std::string(); }
    std::string GuildName() const { return Info ? Info->GName : std::string(); }
    eng::DateTime LastLogin() const { return Info ? Info->LastLogin : eng::DateTime(); }
    // Fills the summary from an own account summary (made when missing).
    void SetInfo(const AccountInfo& inInfo);
};
ENG_RECORD(GameFriendData, ENG_FIELD(Info), ENG_FIELD(LastGift))

// The reply of "FriendHandler.QueryGameFriends": the friend code entered, the ask setting, the invites and the
// three player lists.
class NetGameFriendData {
public:
    std::string FriendCode;
    int AskSetting = 0;
    int InviteCount = 0;
    std::vector<int> InviteRewards;
    std::vector<std::shared_ptr<GameFriendData>> Friends;
    std::vector<std::shared_ptr<GameFriendData>> AskList;
    std::vector<std::shared_ptr<GameFriendData>> BlackList;

    EGameFriendAskSetting EAskSettings() const { return static_cast<EGameFriendAskSetting>(AskSetting); }
};
ENG_RECORD(NetGameFriendData, ENG_FIELD(FriendCode), ENG_FIELD(AskSetting), ENG_FIELD(InviteCount),
           ENG_FIELD(InviteRewards), ENG_FIELD(Friends), ENG_FIELD(AskList), ENG_FIELD(BlackList))

} // namespace Game
