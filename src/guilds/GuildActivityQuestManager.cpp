/*
 * Sends the guild activity quest requests and keeps the latest good records for the pages to read.
 * The queries go through Query, which answers from the held copy or asks the server; the player's
 * changes go straight to Send and store the records that come back. Send turns a refused reply
 * into null, so the handlers behind it have one failure case to deal with. Held records are
 * replaced before the caller's callback runs, so a callback can read the new state from the
 * manager.
 */
#include "guilds/GuildActivityQuestManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "engine/base/Log.h"
#include "guilds/GuildActivityQuestResult.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildActivityQuestGuildRankData.h"
#include "guilds/data/GuildActivityQuestMemberRankData.h"
#include "guilds/data/GuildActivityQuest_GuildInfo.h"
#include "guilds/data/GuildActivityQuest_MemberInfo.h"
#include "items/ItemManager.h"
#include "net/http/WWWError.h"
#include "net/json/JsonReply.h"

namespace Game {

namespace {
// The reply read as a record of the type; null (logged) when it does not read as one.
template <class T> std::shared_ptr<T> Read(const char* route, const std::shared_ptr<JsonReply>& reply) {
    // A reply can pass the checks in Send and still fail here, so callers test this result as
    // well.
    auto record = reply->Deserialize<T>();
    if (!record) eng::log::Error("{}: the reply does not read as the expected record", route);
    return record;
}
} // namespace

GuildActivityQuestManager::GuildActivityQuestManager(AccountManager& inAccountManager) : Account(inAccountManager) {}

GuildActivityQuestManager::~GuildActivityQuestManager() = default;

void GuildActivityQuestManager::Send(const char* route, bool member, std::optional<int> questId,
                                     std::function<void(const Reply&)> handle) {
    auto body = nlohmann::ordered_json::object();
    // Without an id the body stays an empty object.
    if (questId) body[QuestIDKey] = *questId;
    Account.Request(route, std::move(body),
                    [route, member, handle = std::move(handle)](std::shared_ptr<WWWError> error, Reply reply) {
                        // The reply has to be known as an object before its keys are looked up
                        // below; ok carries that from check to check.
                        bool ok = !error && reply && reply->IsObject();
                        if (ok && reply->Contains(ActivityManager::Error_Time)) {
                            eng::log::Warning("{}: the activity is closed today", route);
                            ok = false;
                        }
                        // The two member keys count as failures just for a request sent with
                        // member set; elsewhere a reply holding them goes on to the handler.
                        if (ok && member &&
                            (reply->Contains(GuildManager::GuildError) || reply->Contains(ErrorMemberInfo))) {
                            eng::log::Warning("{}: the server has no member record for the player", route);
                            ok = false;
                        }
                        // The handler runs on a failure too, with null, which is what lets the
                        // callers' callbacks fire in either case.
                        handle(ok ? reply : nullptr);
                    });
}

template <class T>
void GuildActivityQuestManager::Query(std::shared_ptr<T>& held, bool isForceUpdate, const char* route, bool member,
                                      std::function<void(std::shared_ptr<T>)> callback) {
    if (held && !isForceUpdate) {
        // This answer comes before Query returns, while a sent request answers later, so a caller
        // must be ready for both orders.
        if (callback) callback(held);
        return;
    }
    // held refers to one of this manager's own fields and is captured by reference, so the manager
    // has to be alive when the reply arrives.
    Send(route, member, std::nullopt, [&held, route, callback = std::move(callback)](const Reply& reply) {
        std::shared_ptr<T> record;
        if (reply) record = Read<T>(route, reply);
        if (record) {
            // The member ranking is held highest score first.
            if constexpr (requires { record->Sort(); }) record->Sort();
            // Stored before the callback, which may read the manager's field instead of its
            // argument.
            held = record;
        }
        if (callback) callback(record);
    });
}

void GuildActivityQuestManager::QueryGuildQuestInfo(bool isForceUpdate, GuildCallback inCallback) {
    Query(GuildActivityQuest_GuildInfo, isForceUpdate, QueryGuildActivityQuestRoute, false, std::move(inCallback));
}

void GuildActivityQuestManager::QueryMemberQuestInfo(bool isForceUpdate, MemberCallback inCallback) {
    Query(GuildActivityQuest_MemberInfo, isForceUpdate, QueryMemberActivityQuestRoute, true, std::move(inCallback));
}

void GuildActivityQuestManager::QueryMemberGuildRank(bool isForceUpdate, MemberRankCallback inCallback) {
    Query(GuildActivityQuestRankData, isForceUpdate, QueryMemberGuildRankRoute, false, std::move(inCallback));
}

void GuildActivityQuestManager::QueryGuildWorldRank(bool isForceUpdate, GuildRankCallback inCallback) {
    Query(GuildActivityQuestGuildRankData, isForceUpdate, QueryGuildWorldRankRoute, false, std::move(inCallback));
}

void GuildActivityQuestManager::ResetQeust(int questId, DoneCallback inCallback) {
    // The reply is a whole guild record and takes the place of the held one. Pages that still hold
    // a quest of the former record keep that object alive through their own pointer.
    Send(ResetQeustRoute, false, questId, [this, callback = std::move(inCallback)](const Reply& reply) {
        if (reply)
            if (auto record = Read<Game::GuildActivityQuest_GuildInfo>(ResetQeustRoute, reply))
                GuildActivityQuest_GuildInfo = std::move(record);
        if (callback) callback();
    });
}

std::shared_ptr<std::vector<std::shared_ptr<ItemData>>> GuildActivityQuestManager::TakeResult(const char* route,
                                                                                              const Reply& reply) {
    if (!reply) return nullptr;
    const auto result = Read<GuildActivityQuestResult>(route, reply);
    if (!result) return nullptr;
    // The reply may carry either record, both or neither; an absent one leaves the held copy in
    // place.
    if (result->GInfo) GuildActivityQuest_GuildInfo = result->GInfo;
    if (result->MInfo) GuildActivityQuest_MemberInfo = result->MInfo;
    // An empty list means the reply was read but brought no items, which differs from the null of
    // a failure.
    return std::make_shared<std::vector<std::shared_ptr<ItemData>>>(std::move(result->Items));
}

void GuildActivityQuestManager::MemberGetQeust(int questId, DoneCallback inCallback) {
    Send(MemberGetQeustRoute, false, questId, [this, callback = std::move(inCallback)](const Reply& reply) {
        // Called for the records it stores; the items of a take reply are not used.
        TakeResult(MemberGetQeustRoute, reply);
        if (callback) callback();
    });
}

void GuildActivityQuestManager::GiveUpQuest(DoneCallback inCallback) {
    Send(GiveUpQuestRoute, false, std::nullopt, [this, callback = std::move(inCallback)](const Reply& reply) {
        // This reply is read as a bare member record, without the wrapper that TakeResult reads.
        if (reply)
            if (auto record = Read<Game::GuildActivityQuest_MemberInfo>(GiveUpQuestRoute, reply))
                GuildActivityQuest_MemberInfo = std::move(record);
        if (callback) callback();
    });
}

void GuildActivityQuestManager::ResolveQuest(ItemsCallback inCallback) {
    Send(ResolveQuestRoute, false, std::nullopt, [this, callback = std::move(inCallback)](const Reply& reply) {
        auto items = TakeResult(ResolveQuestRoute, reply);
        // The bag is updated before the callback, so a reward window opened there finds the items
        // already merged. It must also come before the list is moved away.
        if (items && Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(*items, "");
        if (callback) callback(std::move(items));
    });
}

void GuildActivityQuestManager::GMResetGuildActivityQuest(DoneCallback inCallback) {
    const auto& data = Account.AccountData;
    // Any missing link on the way to the account id gives an empty string, and the request is
    // still sent.
    const std::string id = data && data->Info ? data->Info->_id.value_or(std::string()) : std::string();
    auto body = nlohmann::ordered_json::object();
    body["AID"] = id;
    // Goes around Send because the body carries the account id under AID and not a quest id. The
    // error, object and closed-day checks are therefore repeated here.
    Account.Request(GMResetQeustRoute, std::move(body),
                    [this, callback = std::move(inCallback)](std::shared_ptr<WWWError> error, Reply reply) {
                        if (!error && reply && reply->IsObject() && !reply->Contains(ActivityManager::Error_Time))
                            if (auto record = Read<Game::GuildActivityQuest_GuildInfo>(GMResetQeustRoute, reply))
                                GuildActivityQuest_GuildInfo = std::move(record);
                        if (callback) callback();
                    });
}

int GuildActivityQuestManager::RewardRank(bool world) const {
    // The guild's place comes ready in the world ranking as MyRank.
    if (world) return GuildActivityQuestGuildRankData ? GuildActivityQuestGuildRankData->MyRank : -1;
    if (!GuildActivityQuestRankData || !GuildActivityQuest_MemberInfo) return -1;
    // The player's own place is worked out from the score in the member record, so both that
    // record and the guild's ranking have to be held.
    return GuildActivityQuestRankData->RankOf(GuildActivityQuest_MemberInfo->Score);
}

} // namespace Game
