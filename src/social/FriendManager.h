#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

namespace Game {

class AccountManager;
class CreateItemResult;
class FriendDBData;
class FriendInfo;
class GameFriendData;
class ItemData;
class NetGameFriendData;
enum class EGameFriendAskSetting : int;

// The friend manager: the in-game friend lists of the last friend query (friends, asks received, the black list),
// the requests over them, and the social-network side (the social friends in the account record, their daily
// gifts and the invite rewards). It makes itself the process-wide current instance while being constructed, so
// the newest account model's manager is the one found through the class. Main thread only.
//
// A failed precondition returns at once without a request and, unless said otherwise, without a callback. Until
// the first successful QueryGameFriends every operation over the lists is such a failure; FindGameFriend and
// QueryRecommendGameFriends need no lists.
class FriendManager {
public:
    static constexpr int MaxFriendCount = 50;

    // The error ids of friend replies (the message part of a request error), each equal to its own name.
    static constexpr const char* ErrorData = "ErrorData";
    static constexpr const char* ErrorStaticData = "ErrorStaticData";
    static constexpr const char* ErrorHaveGetReward = "ErrorHaveGetReward";
    static constexpr const char* ErrorAlreadyFriend = "ErrorAlreadyFriend";
    static constexpr const char* ErrorSelfFriendFull = "ErrorSelfFriendFull";
    static constexpr const char* ErrorTargetNotFound = "ErrorTargetNotFound";
    static constexpr const char* ErrorTargetFriendFull = "ErrorTargetFriendFull";
    static constexpr const char* ErrorTargetAskFull = "ErrorTargetAskFull";
    static constexpr const char* ErrorTargetNotAccept = "ErrorTargetNotAccept";
    static constexpr const char* ErrorAskExisted = "ErrorAskExisted";
    static constexpr const char* ErrorAskNotFound = "ErrorAskNotFound";
    static constexpr const char* ErrorSendGift = "ErrorSendGift";
    static constexpr const char* ErrorSendGiftCount = "ErrorSendGiftCount";
    static constexpr const char* ErrorFriendCode = "ErrorFriendCode";
    static constexpr const char* ErrorFriendCodeNotEmpty = "ErrorFriendCodeNotEmpty";
    static constexpr const char* ErrorBlackExisted = "ErrorBlackExisted";
    static constexpr const char* ErrorBlackNotFound = "ErrorBlackNotFound";
    static constexpr const char* ErrorNoJoinGuild = "ErrorNoJoinGuild";
    static constexpr const char* ErrorIds[] = {
        ErrorData,           ErrorStaticData,       ErrorHaveGetReward, ErrorAlreadyFriend,   ErrorSelfFriendFull,
        ErrorTargetNotFound, ErrorTargetFriendFull, ErrorTargetAskFull, ErrorTargetNotAccept, ErrorAskExisted,
        ErrorAskNotFound,    ErrorSendGift,         ErrorSendGiftCount, ErrorFriendCode,      ErrorFriendCodeNotEmpty,
        ErrorBlackExisted,   ErrorBlackNotFound,    ErrorNoJoinGuild};
    // The text key prefix of an error id's message.
    static constexpr const char* ErrorTextPrefix = "UI_Friend_";

    static constexpr const char* TargetAIDKey = "TargetAID";
    static constexpr const char* FriendCodeKey = "FriendCode";
    static constexpr const char* AskSettingKey = "AskSetting";
    static constexpr const char* InviteCountKey = "InviteCount";
    static constexpr const char* FBIDKey = "FBID";
    // The name the server gives a social-network friend without a game account.
    static constexpr const char* NoAccountName = "@NoAccount";

    static constexpr const char* QueryGameFriendsRoute = "FriendHandler.QueryGameFriends";
    static constexpr const char* DeleteGameFriendRoute = "FriendHandler.DeleteGameFriends";
    static constexpr const char* SendGameFriendGiftRoute = "FriendHandler.SendGameFriendGift";
    static constexpr const char* SendAllGameFriendGiftRoute = "FriendHandler.SendAllGameFriendGift";
    static constexpr const char* AskSettingRoute = "FriendHandler.AskSetting";
    static constexpr const char* AskGameFriendRoute = "FriendHandler.AskGameFriend";
    static constexpr const char* AskGameFriendByNameRoute = "FriendHandler.AskGameFriendByName";
    static constexpr const char* AgreeAskGameFriendRoute = "FriendHandler.AgreeAskGameFriend";
    static constexpr const char* AgreeAllAskGameFriendRoute = "FriendHandler.AgreeAllAskGameFriend";
    static constexpr const char* RejectAskGameFriendRoute = "FriendHandler.RejectAskGameFriend";
    static constexpr const char* RejectAllAskGameFriendRoute = "FriendHandler.RejectAllAskGameFriend";
    static constexpr const char* InputFriendCodeRoute = "FriendHandler.InputFriendCode";
    static constexpr const char* AddGameFriendBlackRoute = "FriendHandler.AddGameFriendBlack";
    static constexpr const char* RemoveGameFriendBlackRoute = "FriendHandler.RemoveGameFriendBlack";
    static constexpr const char* FindGameFriendRoute = "FriendHandler.FindGameFriend";
    static constexpr const char* QueryRecommendGameFriendsRoute = "FriendHandler.QueryRecommendGameFriends";
    static constexpr const char* QueryFriendsRoute = "FriendHandler.QueryFriends";
    static constexpr const char* SendGiftRoute = "FriendHandler.SendGift";
    static constexpr const char* SendAllGiftRoute = "FriendHandler.SendAllGift";
    static constexpr const char* InviteRewardRoute = "FriendHandler.InviteReward";
    static constexpr const char* GFInviteRewardRoute = "FriendHandler.GFInviteReward";

    using Done = std::function<void(bool)>;
    using DoneWithError = std::function<void(bool, const std::string&)>;
    using Items = std::vector<std::shared_ptr<ItemData>>;
    using ItemsDone = std::function<void(bool, const Items&)>;
    using PlayerList = std::vector<std::shared_ptr<Game::GameFriendData>>;

    explicit FriendManager(AccountManager& inAccountManager);
    ~FriendManager();
    FriendManager(const FriendManager&) = delete;
    FriendManager& operator=(const FriendManager&) = delete;

    // The newest manager; none once it is gone.
    static FriendManager* Instance() { return current_; }
    static FriendManager* Current() { return current_; }
    // The hour shift of the daily gift day (the activities' shift: 0).
    static int TimeShift();
    // The localized text shown after a successful friend ask.
    static std::string AskSuccessMsg();
    // The localized text of a friend error id ("UI_Friend_" and the id).
    static std::string ErrorText(const std::string& inErrorId);
    // Both times fall on one day of the game clock, each shifted by TimeShift hours. Whole dates are compared, so a
    // gift on the same date a year earlier is not today's.
    static bool IsGiftedToday(eng::DateTime inLastGift);

    // ---- in-game friends ----
    // Asks for the friend lists; the reply replaces GameFriendData whole, each list sorted latest login first, and
    // the black list is handed to the chat. The callback may be empty.
    void QueryGameFriends(Done inCallback = {});
    // The account id is one of the in-game friends (false before the first reply).
    bool IsFriend(const std::string& inAID) const;
    void DeleteGameFriend(const std::string& inAID, Done inCallback);
    // Sets the friend's LastGift to the game clock on success; the screens decide whether a gift is due.
    void SendGameFriendGift(const std::string& inAID, DoneWithError inCallback);
    void SendAllGameFriendGift(Done inCallback);
    // The same setting as held calls back false at once.
    void AskSetting(EGameFriendAskSetting inSetting, Done inCallback);
    void AskGameFriend(const std::string& inAID, DoneWithError inCallback);
    // By the other player's name (chat rows and player cards know only the name).
    void AskGameFriendByName(const std::string& inName, DoneWithError inCallback);
    // The ask leaves AskList on success and on "ErrorAlreadyFriend"; the new friend joins Friends on success.
    void AgreeAskGameFriend(const std::string& inAID, DoneWithError inCallback);
    void AgreeAllAskGameFriend(Done inCallback);
    void RejectAskGameFriend(const std::string& inAID, Done inCallback);
    void RejectAllAskGameFriend(Done inCallback);
    // Neither an empty code nor the player's own code is sent. The rewards are applied before the callback.
    void InputFriendCode(const std::string& inFriendCode,
                         std::function<void(bool, const Items&, const std::string&)> inCallback);
    // By name; nothing is sent for a name already on the black list.
    void AddGameFriendBlack(const std::string& inName, DoneWithError inCallback);
    void RemoveGameFriendBlack(const std::string& inAID, Done inCallback);
    // The player of a friend code, or null with the error message; nothing is stored.
    void FindGameFriend(const std::string& inCUID,
                        std::function<void(std::shared_ptr<Game::GameFriendData>, const std::string&)> inCallback);
    // The recommended players, latest login first, or null; nothing is stored.
    void QueryRecommendGameFriends(std::function<void(std::shared_ptr<PlayerList>)> inCallback);
    // The chat's block list (ChatManager::Blacklist) loses inRemoveAccount (when not empty), then gains the id of
    // every black-listed player it does not hold yet.
    void ProcessBlackListToChatPanel(const std::string& inRemoveAccount);

    // ---- social-network friends (AccountData.Friends) ----
    // Sends the player's social record; the reply's friends replace the account's. A failure or an empty reply
    // drops the account's social-network link.
    void QueryFriendList(const FriendDBData& inDataList, Done inCallback);
    // Calls back true without a request when no friend has the id or the friend was gifted today.
    void SendGift(const std::string& inFBID, Done inCallback);
    // Calls back true without a request when every friend with a game account was gifted today.
    void SendAllGift(Done inCallback);
    // Needs a social invite reward row of the count; the rewards are applied before the callback.
    void InviteReward(int inInviteCount, ItemsDone inCallback);
    // Needs the friend lists, a friend-code invite reward row of the count, and the count not yet received.
    void GFInviteReward(int inInviteCount, ItemsDone inCallback);

    AccountManager& Account;
    // The last friend-list reply; none until the first successful query.
    std::shared_ptr<Game::NetGameFriendData> GameFriendData;

private:
    // The entry of the id in the list, or null.
    static std::shared_ptr<Game::GameFriendData> Find(const PlayerList& inList, const std::string& inAID);
    static bool Remove(PlayerList& inList, const std::string& inAID);
    // The granted items of a reward reply (applied to the account), for the reward callbacks.
    Items ApplyRewards(const CreateItemResult& inReply);
    // Reports the number of social friends gifted today to the gift quest (type SendEnergy).
    void ReportGiftProgress();

    static inline FriendManager* current_ = nullptr;
};

} // namespace Game
