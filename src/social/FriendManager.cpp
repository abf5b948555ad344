/*
 * Sends the player's friend requests to the server and brings the local copies in line with the
 * replies. A typical operation checks its preconditions on the held data, sends a body through
 * Send, reads the reply as a record, changes the local lists and then runs the callback, so the
 * callback sees the new state. In-game friends live in GameFriendData, which QueryGameFriends must
 * fill before the list operations do anything; social-network friends live in the account record.
 * Black list changes are passed on to the chat, and reward replies go through the item manager.
 */
#include "social/FriendManager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/SocialInfo.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "content/LocalizationText.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "net/http/WWWError.h"
#include "net/json/JsonReply.h"
#include "net/json/JsonSerializer.h"
#include "quests/QuestManager.h"
#include "social/ChatManager.h"
#include "social/data/FBInviteRewardStaticData.h"
#include "social/data/FriendDBData.h"
#include "social/data/FriendDataList.h"
#include "social/data/GFInviteRewardStaticData.h"
#include "social/data/GameFriendData.h"

namespace Game {

// A new entry starts as gifted one day ago, so IsGiftedToday is false for it and a gift counts as
// due until a real time is set.
GameFriendData::GameFriendData() : LastGift(TimeHelper::NowTime().AddDays(-1)) {}

// An Info that exists is updated in place, so whoever shares the pointer sees the new values too.
void GameFriendData::SetInfo(const AccountInfo& inInfo) {
    if (!Info) Info = std::make_shared<AccountSubInfo>();
    Info->SetInfo(inInfo);
}

namespace {

using Json = nlohmann::ordered_json;
using Reply = std::shared_ptr<JsonReply>;
using Error = std::shared_ptr<WWWError>;

// Sorts latest login first; the comparison takes b before a to get the descending order, so logins
// on days 3, 9, 5 end as 9, 5, 3. A null entry counts as a default DateTime. Entries with equal
// times may change places, because std::sort is not stable.
void SortByLastLogin(FriendManager::PlayerList& list) {
    const auto lastLogin = [](const std::shared_ptr<GameFriendData>& entry) {
        return entry ? entry->LastLogin() : eng::DateTime();
    };
    std::sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return lastLogin(b) < lastLogin(a); });
}

// Sends the body; `done` gets the error (logged) or the reply. A reply that must be read and does not read as
// its record is answered as ErrorData by the callers.
void Send(AccountManager& account, const char* route, Json body, std::function<void(Error, Reply)> done) {
    // The reply handler keeps route as a bare pointer, so the text must outlive the request; the
    // route constants of the class do.
    account.Request(route, std::move(body), [route, done = std::move(done)](Error error, Reply reply) {
        // The error must be logged before the next line moves it away.
        if (error) eng::log::Error("{}: {}", route, error->Message);
        done(std::move(error), std::move(reply));
    });
}

// Null stands for a missing reply as well as for one that gives no record, so callers need a
// single test for both.
template <class T> std::shared_ptr<T> Read(const Reply& reply) {
    return reply ? reply->Deserialize<T>() : nullptr;
}

// Call this on failure only: with no request error the reply itself was unreadable, and that is
// what ErrorData reports.
std::string MessageOf(const Error& error) {
    return error ? error->Message : std::string(FriendManager::ErrorData);
}

// Requests that name a player by name use this body too, with the name under the same TargetAID
// key.
Json Target(const std::string& inAID) {
    return Json{{FriendManager::TargetAIDKey, inAID}};
}

} // namespace

// The last manager constructed takes the slot, even while an older one still exists.
FriendManager::FriendManager(AccountManager& inAccountManager) : Account(inAccountManager) {
    current_ = this;
}

FriendManager::~FriendManager() {
    // An older model dropped after a newer one was built must not clear the newer instance.
    if (current_ == this) current_ = nullptr;
}

int FriendManager::TimeShift() {
    return ActivityManager::TimeShift;
}

std::string FriendManager::AskSuccessMsg() {
    return LocalizationText::Get("UI_Friend_AskFriendSuccess");
}

std::string FriendManager::ErrorText(const std::string& inErrorId) {
    return LocalizationText::Get(ErrorTextPrefix + inErrorId);
}

// The shift moves the hour at which the gift day changes. With a shift of 2, a gift at 23:00 on
// Monday counts as Tuesday 01:00, so at 01:00 on Tuesday (counted as 03:00) it is still today's.
bool FriendManager::IsGiftedToday(eng::DateTime inLastGift) {
    // Day numbers, not days of the year: a gift on this date a year ago is not today's.
    const int shift = TimeShift();
    return TimeHelper::GetDays(inLastGift.AddHours(shift)) ==
           TimeHelper::GetDays(TimeHelper::NowTime().AddHours(shift));
}

// The result shares the list's own object, so a change made through it, such as a new LastGift,
// shows in the list.
std::shared_ptr<GameFriendData> FriendManager::Find(const PlayerList& inList, const std::string& inAID) {
    for (const auto& entry : inList)
        if (entry && entry->AID() == inAID) return entry;
    return nullptr;
}

// Drops every entry with the id and tells whether the list shrank. Null entries stay.
bool FriendManager::Remove(PlayerList& inList, const std::string& inAID) {
    const auto before = inList.size();
    std::erase_if(inList, [&](const std::shared_ptr<Game::GameFriendData>& e) { return e && e->AID() == inAID; });
    return inList.size() != before;
}

void FriendManager::QueryGameFriends(Done inCallback) {
    Send(Account, QueryGameFriendsRoute, Json::object(), [this, inCallback](Error error, Reply data) {
        const auto reply = error ? nullptr : Read<NetGameFriendData>(data);
        // On failure the lists of the last good query stay as they were.
        if (reply) {
            SortByLastLogin(reply->Friends);
            SortByLastLogin(reply->AskList);
            SortByLastLogin(reply->BlackList);
            // The member must be set before the chat is updated, because
            // ProcessBlackListToChatPanel reads the black list from it.
            GameFriendData = reply;
            ProcessBlackListToChatPanel(std::string());
        }
        if (inCallback) inCallback(reply != nullptr);
    });
}

bool FriendManager::IsFriend(const std::string& inAID) const {
    if (!GameFriendData || inAID.empty()) return false;
    return Find(GameFriendData->Friends, inAID) != nullptr;
}

// The friend leaves the local list only once the server has accepted. The list is reached through
// the member again at that point, since a query answered in between may have replaced the whole
// object.
void FriendManager::DeleteGameFriend(const std::string& inAID, Done inCallback) {
    if (!GameFriendData || !Find(GameFriendData->Friends, inAID)) return;
    Send(Account, DeleteGameFriendRoute, Target(inAID), [this, inAID, inCallback](Error error, Reply) {
        if (!error && GameFriendData) Remove(GameFriendData->Friends, inAID);
        if (inCallback) inCallback(!error);
    });
}

void FriendManager::SendGameFriendGift(const std::string& inAID, DoneWithError inCallback) {
    if (!GameFriendData || !Find(GameFriendData->Friends, inAID)) return;
    Send(Account, SendGameFriendGiftRoute, Target(inAID), [this, inAID, inCallback](Error error, Reply) {
        // The friend is looked up again by id, as the entry checked before the request may be gone
        // by now. If it is, no time is set, but the callback still reports success.
        if (!error && GameFriendData)
            if (const auto entry = Find(GameFriendData->Friends, inAID)) entry->LastGift = TimeHelper::NowTime();
        if (inCallback) inCallback(!error, error ? error->Message : std::string());
    });
}

void FriendManager::SendAllGameFriendGift(Done inCallback) {
    if (!GameFriendData || GameFriendData->Friends.empty()) return;
    Send(Account, SendAllGameFriendGiftRoute, Json::object(), [this, inCallback](Error error, Reply) {
        // Each held friend gets the current time, including those already gifted earlier today.
        if (!error && GameFriendData)
            for (const auto& entry : GameFriendData->Friends)
                if (entry) entry->LastGift = TimeHelper::NowTime();
        if (inCallback) inCallback(!error);
    });
}

void FriendManager::AskSetting(EGameFriendAskSetting inSetting, Done inCallback) {
    if (!GameFriendData) return;
    const int setting = static_cast<int>(inSetting);
    // The held setting is an int, so the enum is converted once and that number is compared, sent
    // and stored.
    if (setting == GameFriendData->AskSetting) {
        if (inCallback) inCallback(false);
        return;
    }
    Send(Account, AskSettingRoute, Json{{AskSettingKey, setting}}, [this, setting, inCallback](Error error, Reply) {
        if (!error && GameFriendData) GameFriendData->AskSetting = setting;
        if (inCallback) inCallback(!error);
    });
}

void FriendManager::AskGameFriend(const std::string& inAID, DoneWithError inCallback) {
    if (!GameFriendData) return;
    // The other player's ask list lives on the server: nothing changes here.
    Send(Account, AskGameFriendRoute, Target(inAID), [inCallback](Error error, Reply) {
        if (inCallback) inCallback(!error, error ? error->Message : std::string());
    });
}

void FriendManager::AskGameFriendByName(const std::string& inName, DoneWithError inCallback) {
    if (!GameFriendData) return;
    // The name travels in the field that otherwise carries an account id; the route tells the
    // server which one it is.
    Send(Account, AskGameFriendByNameRoute, Target(inName), [inCallback](Error error, Reply) {
        if (inCallback) inCallback(!error, error ? error->Message : std::string());
    });
}

// Success needs a readable friend record, not just a reply without an error. A reply that can't be
// read gives the callback false with ErrorData, and the ask stays in the list.
void FriendManager::AgreeAskGameFriend(const std::string& inAID, DoneWithError inCallback) {
    if (!GameFriendData || !Find(GameFriendData->AskList, inAID)) return;
    Send(Account, AgreeAskGameFriendRoute, Target(inAID), [this, inAID, inCallback](Error error, Reply data) {
        const auto added = error ? nullptr : Read<Game::GameFriendData>(data);
        const std::string message = added ? std::string() : MessageOf(error);
        // A friend already is no ask any more: it leaves the list as on success.
        if (GameFriendData && (added || message == ErrorAlreadyFriend)) {
            Remove(GameFriendData->AskList, inAID);
            SortByLastLogin(GameFriendData->AskList);
        }
        // This is separate from the step above because ErrorAlreadyFriend removes the ask but
        // brings no record to add. The callback then still gets false and that error id.
        if (GameFriendData && added) {
            GameFriendData->Friends.push_back(added);
            SortByLastLogin(GameFriendData->Friends);
        }
        if (inCallback) inCallback(added != nullptr, message);
    });
}

void FriendManager::AgreeAllAskGameFriend(Done inCallback) {
    if (!GameFriendData || GameFriendData->AskList.empty()) return;
    Send(Account, AgreeAllAskGameFriendRoute, Json::object(), [this, inCallback](Error error, Reply data) {
        const auto reply = error ? nullptr : Read<NetGameFriendData>(data);
        // The reply's friend list replaces the held one whole, so it must hold old and new friends
        // alike. The black list, the ask setting and the other held fields are left alone.
        if (reply && GameFriendData) {
            GameFriendData->AskList.clear();
            GameFriendData->Friends = std::move(reply->Friends);
            SortByLastLogin(GameFriendData->Friends);
        }
        if (inCallback) inCallback(reply != nullptr);
    });
}

// An id that isn't in the ask list returns with no request and no callback, so a screen must not
// wait for an answer in that case.
void FriendManager::RejectAskGameFriend(const std::string& inAID, Done inCallback) {
    if (!GameFriendData || !Find(GameFriendData->AskList, inAID)) return;
    Send(Account, RejectAskGameFriendRoute, Target(inAID), [this, inAID, inCallback](Error error, Reply) {
        if (!error && GameFriendData) {
            Remove(GameFriendData->AskList, inAID);
            SortByLastLogin(GameFriendData->AskList);
        }
        if (inCallback) inCallback(!error);
    });
}

void FriendManager::RejectAllAskGameFriend(Done inCallback) {
    if (!GameFriendData || GameFriendData->AskList.empty()) return;
    Send(Account, RejectAllAskGameFriendRoute, Json::object(), [this, inCallback](Error error, Reply) {
        if (!error && GameFriendData) GameFriendData->AskList.clear();
        if (inCallback) inCallback(!error);
    });
}

void FriendManager::InputFriendCode(const std::string& inFriendCode,
                                    std::function<void(bool, const Items&, const std::string&)> inCallback) {
    // The player's own code is compared exactly as typed, so a different spelling of it still goes
    // to the server.
    if (!GameFriendData || inFriendCode.empty() || inFriendCode == Account.CUID) return;
    Send(Account, InputFriendCodeRoute, Json{{FriendCodeKey, inFriendCode}},
         [this, inFriendCode, inCallback](Error error, Reply data) {
             const auto reward = error ? nullptr : Read<CreateItemResult>(data);
             Items items;
             // The code is remembered only when the reward could be read. The rewards are applied
             // even if the friend lists are gone by then.
             if (reward) {
                 if (GameFriendData) GameFriendData->FriendCode = inFriendCode;
                 items = ApplyRewards(*reward);
             }
             if (inCallback) inCallback(reward != nullptr, items, reward ? std::string() : MessageOf(error));
         });
}

void FriendManager::AddGameFriendBlack(const std::string& inName, DoneWithError inCallback) {
    if (!GameFriendData) return;
    const auto& black = GameFriendData->BlackList;
    // The check goes by name because the caller has no account id yet; the reply brings the full
    // record with it. Entries without Info can't match, and a name found here ends the call
    // without a callback.
    if (std::any_of(black.begin(), black.end(), [&](const auto& e) { return e && e->Info && e->Info->Name == inName; }))
        return;
    Send(Account, AddGameFriendBlackRoute, Target(inName), [this, inCallback](Error error, Reply data) {
        const auto added = error ? nullptr : Read<Game::GameFriendData>(data);
        if (added && GameFriendData) {
            GameFriendData->BlackList.push_back(added);
            SortByLastLogin(GameFriendData->BlackList);
            // No id is passed, so the chat only gains the new player and loses nobody.
            ProcessBlackListToChatPanel(std::string());
        }
        if (inCallback) inCallback(added != nullptr, added ? std::string() : MessageOf(error));
    });
}

void FriendManager::RemoveGameFriendBlack(const std::string& inAID, Done inCallback) {
    if (!GameFriendData || !Find(GameFriendData->BlackList, inAID)) return;
    Send(Account, RemoveGameFriendBlackRoute, Target(inAID), [this, inAID, inCallback](Error error, Reply) {
        if (!error && GameFriendData) {
            Remove(GameFriendData->BlackList, inAID);
            SortByLastLogin(GameFriendData->BlackList);
            // The entry must already be out of BlackList here. Otherwise the chat would drop the
            // id and take it straight back from that list.
            ProcessBlackListToChatPanel(inAID);
        }
        if (inCallback) inCallback(!error);
    });
}

void FriendManager::FindGameFriend(
    const std::string& inCUID,
    std::function<void(std::shared_ptr<Game::GameFriendData>, const std::string&)> inCallback) {
    // The text sent here is a friend code, not an account id, so it goes under the FriendCode key.
    // The callback gets either a player and an empty message, or null and an error id.
    Send(Account, FindGameFriendRoute, Json{{FriendCodeKey, inCUID}}, [inCallback](Error error, Reply data) {
        const auto found = error ? nullptr : Read<Game::GameFriendData>(data);
        if (inCallback) inCallback(found, found ? std::string() : MessageOf(error));
    });
}

void FriendManager::QueryRecommendGameFriends(std::function<void(std::shared_ptr<PlayerList>)> inCallback) {
    Send(Account, QueryRecommendGameFriendsRoute, Json::object(), [inCallback](Error error, Reply data) {
        const auto reply = error ? nullptr : Read<NetGameFriendData>(data);
        std::shared_ptr<PlayerList> list;
        if (reply) {
            // The players are moved out of the reply into a list that the callback may keep. Null
            // means that the request failed, while an empty list means that the server had nobody
            // to recommend.
            list = std::make_shared<PlayerList>(std::move(reply->Friends));
            SortByLastLogin(*list);
        }
        if (inCallback) inCallback(list);
    });
}

void FriendManager::ProcessBlackListToChatPanel(const std::string& inRemoveAccount) {
    if (!GameFriendData) return;
    auto& blocked = ChatManager::Blacklist();
    // Removal comes first, then the merge. With A and B blocked in the chat, B removed and a black
    // list of A and C, the chat ends with A and C; A is not added twice.
    if (!inRemoveAccount.empty()) std::erase(blocked, inRemoveAccount);
    for (const auto& entry : GameFriendData->BlackList) {
        const std::string aid = entry ? entry->AID() : std::string();
        if (std::find(blocked.begin(), blocked.end(), aid) == blocked.end()) blocked.push_back(aid);
    }
}

// ---- social-network friends ----

FriendManager::Items FriendManager::ApplyRewards(const CreateItemResult& inReply) {
    // Without an item manager nothing is applied, but the items are still returned so that the
    // caller can show them.
    if (Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(inReply);
    return inReply.Items;
}

void FriendManager::ReportGiftProgress() {
    const Game::AccountData* account = Account.AccountData.get();
    if (!account || !Account.QuestManager) return;
    // Counts over the whole list instead of adding up single gifts: with three friends gifted
    // earlier today and one now, it reports 4. Callers must therefore store the new gift times
    // before calling this.
    const auto gifted = std::count_if(account->Friends.begin(), account->Friends.end(), [](const auto& entry) {
        return entry && entry->FriendInfo && IsGiftedToday(entry->FriendInfo->LastGift);
    });
    Account.QuestManager->ProcessQuestProgress(QuestManager::QuestType::SendEnergy, gifted);
}

void FriendManager::QueryFriendList(const FriendDBData& inDataList, Done inCallback) {
    Send(Account, QueryFriendsRoute, JsonSerializer::SerializeToJson(inDataList),
         [this, inCallback](Error error, Reply data) {
             const auto reply = error ? nullptr : Read<FriendDataList>(data);
             // The account record is fetched when the reply arrives instead of being captured as a
             // raw pointer, which could dangle if the record were replaced meanwhile. The callback
             // gets true only if both the record and a readable list are there.
             Game::AccountData* account = Account.AccountData.get();
             if (reply && account) {
                 account->Friends = std::move(reply->Friends);
             } else if (account && account->Info && account->Info->SocialInfo) {
                 // No friend list: the social-network link is not usable, so the account shows none.
                 account->Info->SocialInfo->FBID.clear();
                 account->Info->SocialInfo->FBName.clear();
             }
             if (!reply) eng::log::Error("{}: no friend list", QueryFriendsRoute);
             if (inCallback) inCallback(reply && account);
         });
}

void FriendManager::SendGift(const std::string& inFBID, Done inCallback) {
    Game::AccountData* account = Account.AccountData.get();
    std::shared_ptr<FriendData> target;
    // Only entries with a FriendInfo can become the target, so the code below may use it
    // unchecked. If two entries had the same id, the later one would be taken.
    if (account)
        for (const auto& entry : account->Friends)
            if (entry && entry->FriendInfo && entry->FriendInfo->FBID == inFBID) target = entry;
    if (!target || IsGiftedToday(target->FriendInfo->LastGift)) {
        if (inCallback) inCallback(true);
        return;
    }
    Send(Account, SendGiftRoute, Json{{FBIDKey, inFBID}}, [this, target, inCallback](Error error, Reply data) {
        const auto info = error ? nullptr : Read<FriendInfo>(data);
        if (info) {
            // The gift time comes from the server's record, not from the local clock as in
            // SendGameFriendGift. It has to be in place before the progress is counted, or this
            // gift would be missing from the number.
            target->FriendInfo = info;
            ReportGiftProgress();
        }
        if (inCallback) inCallback(info != nullptr);
    });
}

void FriendManager::SendAllGift(Done inCallback) {
    Game::AccountData* account = Account.AccountData.get();
    // Of three friends, one without a game account, one gifted today and one gifted yesterday,
    // only the last is due, and that alone is enough to send the request.
    const auto due = [](const std::shared_ptr<FriendData>& entry) {
        return entry && entry->Name != NoAccountName && entry->FriendInfo &&
               !IsGiftedToday(entry->FriendInfo->LastGift);
    };
    // An empty friend list also ends here with true, because none_of holds for an empty range.
    if (!account || std::none_of(account->Friends.begin(), account->Friends.end(), due)) {
        if (inCallback) inCallback(true);
        return;
    }
    Send(Account, SendAllGiftRoute, Json::object(), [this, inCallback](Error error, Reply data) {
        const auto reply = error ? nullptr : Read<FriendDataList>(data);
        Game::AccountData* held = Account.AccountData.get();
        if (reply && held) {
            // The server returns the full list with its new gift times, so it replaces the old one
            // instead of being merged into it.
            held->Friends = std::move(reply->Friends);
            // The count of friends gifted today, as a single gift reports it. (The new list's size less the
            // friends that were due would report those gifted before this send: none when all were due.)
            ReportGiftProgress();
        }
        if (inCallback) inCallback(reply && held);
    });
}

void FriendManager::InviteReward(int inInviteCount, ItemsDone inCallback) {
    // Only the existence of the reward row is checked here. Whether the reward was already taken
    // is left to the server, unlike in GFInviteReward, which keeps the received counts.
    if (!FBInviteRewardStaticData::GetStaticData(inInviteCount)) return;
    Send(Account, InviteRewardRoute, Json{{InviteCountKey, inInviteCount}},
         [this, inCallback](Error error, Reply data) {
             const auto reward = error ? nullptr : Read<CreateItemResult>(data);
             // If no reward can be read, the callback gets false and an empty item list.
             const Items items = reward ? ApplyRewards(*reward) : Items();
             if (inCallback) inCallback(reward != nullptr, items);
         });
}

void FriendManager::GFInviteReward(int inInviteCount, ItemsDone inCallback) {
    if (!GameFriendData || !GFInviteRewardStaticData::GetStaticData(inInviteCount)) return;
    const auto& received = GameFriendData->InviteRewards;
    // A count already received ends the call without a request or a callback.
    if (std::find(received.begin(), received.end(), inInviteCount) != received.end()) return;
    Send(Account, GFInviteRewardRoute, Json{{InviteCountKey, inInviteCount}},
         [this, inInviteCount, inCallback](Error error, Reply data) {
             const auto reward = error ? nullptr : Read<CreateItemResult>(data);
             Items items;
             if (reward) {
                 // Rewards are applied before the lists are looked at, so they reach the account
                 // even if GameFriendData is gone.
                 items = ApplyRewards(*reward);
                 if (GameFriendData) {
                     auto& list = GameFriendData->InviteRewards;
                     // The count is checked again because it may have been added while the request
                     // was under way, by a second request for the same count or by a fresh friend
                     // query. Each count is then recorded just once.
                     if (std::find(list.begin(), list.end(), inInviteCount) == list.end())
                         list.push_back(inInviteCount);
                 }
             }
             if (inCallback) inCallback(reward != nullptr, items);
         });
}

} // namespace Game
