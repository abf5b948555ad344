/*
 * Sends the guild requests and brings the account model in line with the replies. SendPlain serves
 * requests where only success or failure counts, SendPassed those whose reply has content;
 * QueryAllMember calls SendRequest itself, as it can turn a reply into an error. A handler logs a
 * failure, updates the shared state in AccountData and the manager's fields, and then runs the
 * callback. Both ways of joining go on to QueryAllMember once the reply holds a guild, which loads
 * members and check-in state. The handlers capture the manager by raw pointer, so it must still
 * exist when a reply arrives.
 */
#include "guilds/GuildManager.h"

#include <algorithm>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "engine/base/Log.h"
#include "guilds/CreateGuildResult.h"
#include "guilds/GuildCheckinDataResult.h"
#include "guilds/GuildMembersResult.h"
#include "guilds/GuildSkillUpResult.h"
#include "guilds/QueryAllGuildResult.h"
#include "guilds/data/GuildData.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "net/http/WWWError.h"
#include "quests/QuestManager.h"
#include "social/ChatManager.h"

namespace Game {

// The bodies of the guild requests: one text or number under its key.
class GuildIdRequest {
public:
    // The field names match the key constants of GuildManager where one exists, such as GuildIDKey
    // here and QueryStepKey below; keep the two in step.
    std::string _id;
};
ENG_RECORD(GuildIdRequest, ENG_FIELD(_id))
class GuildStepRequest {
public:
    int QueryStep = 0;
};
ENG_RECORD(GuildStepRequest, ENG_FIELD(QueryStep))
class GuildNameRequest {
public:
    std::string GuildName;
};
ENG_RECORD(GuildNameRequest, ENG_FIELD(GuildName))
class GuildJoinIdRequest {
public:
    // The account id of the applicant, sent both when a join request is confirmed and when it is
    // refused.
    std::string JoinID;
};
ENG_RECORD(GuildJoinIdRequest, ENG_FIELD(JoinID))
class GuildAidRequest {
public:
    // The player's own account id, for the two requests that act on all join requests at once.
    std::string AID;
};
ENG_RECORD(GuildAidRequest, ENG_FIELD(AID))
class GuildKeyRequest {
public:
    // A guild id like the one in GuildIdRequest, but under another key; the two records are not
    // interchangeable.
    std::string Guild;
};
ENG_RECORD(GuildKeyRequest, ENG_FIELD(Guild))
class GuildTargetRequest {
public:
    std::string TargetAID;
};
ENG_RECORD(GuildTargetRequest, ENG_FIELD(TargetAID))
class GuildMemberRequest {
public:
    std::string MemberID;
};
ENG_RECORD(GuildMemberRequest, ENG_FIELD(MemberID))
class GuildSkillRequest {
public:
    int SkillIndex = 0;
};
ENG_RECORD(GuildSkillRequest, ENG_FIELD(SkillIndex))
class GuildExamineRequest {
public:
    int ExamineType = 0;
};
ENG_RECORD(GuildExamineRequest, ENG_FIELD(ExamineType))
class GuildPointRequest {
public:
    int Point = 0;
};
ENG_RECORD(GuildPointRequest, ENG_FIELD(Point))

namespace {

// A null error means success, so handlers call this for every reply without a check of their own.
void LogGuildFailure(const char* route, const std::shared_ptr<WWWError>& error) {
    if (error) eng::log::Error("{}: {}", route, error->Message);
}

// Tells a real guild from an empty reply object: a null pointer, a missing id and an empty id all
// count as no guild. The join methods use it to tell joined at once from request filed.
bool HoldsGuild(const GuildData* guild) {
    return guild && guild->_id && !guild->_id->empty();
}

// Gives an empty string while no account is loaded. IndexOf matches an empty id to no row, so the
// member order then stays as received.
std::string OwnId(AccountManager& account) {
    const auto& data = account.AccountData;
    return data && data->Info ? data->Info->_id.value_or(std::string()) : std::string();
}

// Sends a request whose reply only matters as success or failure.
template <class Request>
void SendPlain(AccountManager& account, const char* route, const Request& request,
               GuildManager::ErrorCallback callback) {
    // The handler keeps route as a bare pointer until the reply arrives, so pass a string that
    // lives that long, such as the route constants. An empty callback is allowed.
    account.SendRequest<EmptyRequest>(
        route, request, {},
        [route, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<EmptyRequest>) {
            LogGuildFailure(route, error);
            if (callback) callback(std::move(error));
        });
}

// Sends a request whose reply the callback gets as is (none on error).
template <class Reply, class Request>
void SendPassed(AccountManager& account, const char* route, const Request& request,
                GuildManager::Callback<Reply> callback, std::function<void(Reply&)> apply = {}) {
    // The optional apply step is where callers update the account; it gets the reply by reference
    // and is skipped on an error or a missing reply. As it runs before the callback, the callback
    // may read the new state from AccountData.
    account.SendRequest<Reply>(route, request, {},
                               [route, apply = std::move(apply), callback = std::move(callback)](
                                   std::shared_ptr<WWWError> error, std::shared_ptr<Reply> reply) {
                                   LogGuildFailure(route, error);
                                   // A reply that comes along with an error is dropped, so neither
                                   // apply nor the callback can take it for a result. The callback
                                   // can still get null for both when a success carries no reply.
                                   if (error) reply = nullptr;
                                   if (reply && apply) apply(*reply);
                                   if (callback) callback(std::move(error), std::move(reply));
                               });
}

// Returns the size of the list when nothing matches, which callers must test before indexing. Null
// rows are skipped.
std::size_t IndexOf(const std::vector<std::shared_ptr<AccountInfo>>& members, const std::string& id) {
    // A guild without a vice leader has an empty id there; without this check it could match a row
    // whose own id is empty.
    if (id.empty()) return members.size();
    const auto it =
        std::find_if(members.begin(), members.end(), [&id](const auto& row) { return row && row->_id == id; });
    return static_cast<std::size_t>(it - members.begin());
}

// Moves the row to the position, keeping the others in their order.
void MoveTo(std::vector<std::shared_ptr<AccountInfo>>& members, const std::shared_ptr<AccountInfo>& row,
            std::size_t position) {
    // The row is found by pointer, not by id, so it has to be one of the list's own entries.
    auto it = std::find(members.begin(), members.end(), row);
    if (it == members.end() || position >= members.size()) return;
    // The copy keeps the row alive and at hand while erase shifts the others. The position counts
    // in the shortened list; since it was below the old size, it is at most the new size and
    // insert stays in range.
    auto value = *it;
    members.erase(it);
    members.insert(members.begin() + static_cast<std::ptrdiff_t>(position), std::move(value));
}

} // namespace

// The guild list starts as an empty object, so it can be read before the first query. GuildMembers
// and GuildCheckinDataResult start as null and need a check until a member query or check-in has
// filled them.
GuildManager::GuildManager(AccountManager& inAccountManager)
    : Account(inAccountManager), QueryAllGuildResult(std::make_shared<Game::QueryAllGuildResult>()) {}

GuildManager::~GuildManager() = default;

// Looks up all three rows before moving any, because the moves change the indices. Pointers stay
// valid throughout, and an id that is not in the list gives null.
void GuildManager::OrderMembers(const GuildData& guild, const std::string& ownId,
                                std::vector<std::shared_ptr<AccountInfo>>& members) {
    const auto find = [&members](const std::string& id) {
        const auto index = IndexOf(members, id);
        return index < members.size() ? members[index] : nullptr;
    };
    const auto leader = find(guild.Leader);
    const auto vice = find(guild.ViceLeader);
    const auto own = find(ownId);
    // Without both a leader row and the player's row the received order stays. Own goes to 1
    // before vice does, so vice pushes it to 2: from a, own, vice, leader the steps give leader,
    // a, own, vice, then leader, own, a, vice, and at last leader, vice, own, a.
    if (leader && own) {
        MoveTo(members, leader, 0);
        // When the player is the leader this move is skipped, as it would take the leader off the
        // first place.
        if (own != leader) MoveTo(members, own, 1);
        if (vice) MoveTo(members, vice, 1);
    }
    // Runs last so that it overrides the order above: leader, vice, own, a becomes own, leader,
    // vice, a. It works without a leader row too.
    if (guild.IsSystemGuild && own) MoveTo(members, own, 0);
}

// The sort is stable, so guilds equal in both values keep the order they came in. Level 5 with 10
// members, level 7 with 3 and level 5 with 20 come out as level 7, then level 5 with 20, then
// level 5 with 10.
void GuildManager::SortSearchResult(std::vector<std::shared_ptr<GuildData>>& guilds) {
    std::stable_sort(guilds.begin(), guilds.end(), [](const auto& a, const auto& b) {
        // Puts null entries last. Two nulls compare as equal, which the strict ordering needed by
        // the sort demands.
        if (!a || !b) return a != nullptr && b == nullptr;
        if (a->Level != b->Level) return a->Level > b->Level;
        return a->Count > b->Count;
    });
}

// Reads the check-in from AccountData, so callers store the new record there first; otherwise the
// quest would get the old state. A record that is not checked in is reported too, with progress 0.
void GuildManager::ReportCheckin() {
    const auto& data = Account.AccountData;
    if (!Account.QuestManager || !data || !data->GuildCheckinData) return;
    Account.QuestManager->ProcessQuestProgress(QuestManager::QuestType::GuildSignIn,
                                               data->GuildCheckinData->Checkined ? 1 : 0, 0);
}

// Shared by the four member actions, which differ only in their route. The callback learns just
// success or failure and finds the changed guild in AccountData.
void GuildManager::ReplaceGuild(const char* route, const std::string& memberId, ErrorCallback callback) {
    SendPassed<GuildData>(
        Account, route, GuildMemberRequest{memberId},
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<GuildData>) {
            if (callback) callback(std::move(error));
        },
        [this](GuildData& guild) {
            // Apply has only a reference, so the account gets a new object holding a copy. Code
            // that kept the earlier pointer goes on seeing the old guild.
            if (Account.AccountData) Account.AccountData->Guild = std::make_shared<GuildData>(guild);
        });
}

void GuildManager::CreateGuild(const GuildData& guild, Callback<GuildData> callback) {
    // The whole guild record is the request body. The apply step below replaces guild and account
    // info together, before the callback is called.
    SendPassed<CreateGuildResult>(
        Account, CreateRoute, guild,
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                               std::shared_ptr<CreateGuildResult> reply) {
            if (!callback) return;
            const auto& data = Account.AccountData;
            // Passes on the account's own guild object, not a copy, so changes made through it
            // show in AccountData.
            callback(std::move(error), reply && data ? data->Guild : nullptr);
        },
        [this](CreateGuildResult& reply) {
            if (const auto& data = Account.AccountData) {
                data->Guild = reply.Guild;
                data->Info = reply.Account;
            }
        });
}

void GuildManager::DeleteGuild(ErrorCallback callback) {
    SendPlain(Account, DeleteGuildRoute, EmptyRequest{}, std::move(callback));
}

void GuildManager::JoinGuild(const std::string& guildId, ErrorCallback callback) {
    SendPassed<GuildData>(
        Account, JoinRoute, GuildIdRequest{guildId},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<GuildData> reply) {
            // No error but no guild means the request was filed and waits for approval. The
            // callback then gets the null error, and no member query is sent.
            if (error || !HoldsGuild(reply.get())) {
                if (callback) callback(std::move(error));
                return;
            }
            // The outcome of the member query is not passed on, though a failure is logged there.
            // A null error thus says that the join went through, not that GuildMembers was
            // refreshed.
            QueryAllMember([callback](std::shared_ptr<WWWError>, std::shared_ptr<GuildMembersResult>) {
                if (callback) callback(nullptr);
            });
        });
}

void GuildManager::QueryGuildJoinRequests(Callback<AccountInfoList> callback) {
    SendPassed<AccountInfoList>(Account, QueryGuildJoinRequestRoute, EmptyRequest{}, std::move(callback));
}

void GuildManager::QueryAccountJoinRequests(int step, Callback<Game::QueryAllGuildResult> callback) {
    SendPassed<Game::QueryAllGuildResult>(
        Account, QueryAccountJoinRequestRoute, GuildStepRequest{step},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                               std::shared_ptr<Game::QueryAllGuildResult> reply) {
            // Stored here and not in an apply step because the shared pointer itself is needed;
            // the field and the callback's reply are one object. After an error the last page
            // stays.
            if (reply) QueryAllGuildResult = reply;
            if (callback) callback(std::move(error), std::move(reply));
        });
}

void GuildManager::QueryAccountJoinRequestByName(const std::string& guildName,
                                                 Callback<Game::QueryAllGuildResult> callback) {
    // Sorts in the apply step, so the callback already gets the ordered list.
    SendPassed<Game::QueryAllGuildResult>(Account, QueryAccountJoinRequestByNameRoute, GuildNameRequest{guildName},
                                          std::move(callback),
                                          [](Game::QueryAllGuildResult& reply) { SortSearchResult(reply.Guilds); });
}

void GuildManager::DeleteGuildJoinRequests(const std::string& accountId, Callback<AccountInfoList> callback) {
    SendPassed<AccountInfoList>(Account, DeleteGuildJoinRequestRoute, GuildJoinIdRequest{accountId},
                                std::move(callback));
}

void GuildManager::DeleteGuildJoinRequestsAll(Callback<AccountInfoList> callback) {
    SendPassed<AccountInfoList>(Account, DeleteGuildJoinRequestAllRoute, GuildAidRequest{OwnId(Account)},
                                std::move(callback));
}

void GuildManager::DeleteAccountJoinRequests(const std::string& guildId, ErrorCallback callback) {
    SendPlain(Account, DeleteAccountJoinRequestRoute, GuildKeyRequest{guildId}, std::move(callback));
}

void GuildManager::ConfirmJoin(const std::string& accountId, ErrorCallback callback) {
    SendPlain(Account, ConfirmJoinRoute, GuildJoinIdRequest{accountId}, std::move(callback));
}

void GuildManager::ConfirmJoinAll(Callback<AccountInfoList> callback) {
    SendPassed<AccountInfoList>(Account, ConfirmJoinAllRoute, GuildAidRequest{OwnId(Account)}, std::move(callback));
}

void GuildManager::JoinFriendGuild(const std::string& playerName, JoinFriendCallback callback) {
    SendPassed<GuildData>(
        Account, JoinTargetAccountGuildRoute, GuildTargetRequest{playerName},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<GuildData> reply) {
            if (error) {
                // The message belongs to the error object, which is sure to live only for this
                // call; a callback that needs the text later must copy it.
                if (callback) callback(false, &error->Message);
                return;
            }
            if (!HoldsGuild(reply.get())) {
                static const std::string empty;
                // The flag is true both here and after a join. The pointer tells them apart: to an
                // empty text when the request was filed, null when joined, so callers must test
                // the pointer before reading it.
                if (callback) callback(true, &empty);
                return;
            }
            QueryAllMember([callback](std::shared_ptr<WWWError>, std::shared_ptr<GuildMembersResult>) {
                if (callback) callback(true, nullptr);
            });
        });
}

void GuildManager::Promotion(const std::string& memberId, ErrorCallback callback) {
    ReplaceGuild(PromotionRoute, memberId, std::move(callback));
}

void GuildManager::Inherit(const std::string& memberId, ErrorCallback callback) {
    ReplaceGuild(InheritRoute, memberId, std::move(callback));
}

void GuildManager::Appoint(const std::string& memberId, ErrorCallback callback) {
    ReplaceGuild(AppointRoute, memberId, std::move(callback));
}

void GuildManager::KickMember(const std::string& memberId, ErrorCallback callback) {
    ReplaceGuild(KickMemberRoute, memberId, std::move(callback));
}

// Rejects a bad reply before touching any state, so a failure leaves the earlier members, guild
// and check-in as they were.
void GuildManager::QueryAllMember(Callback<GuildMembersResult> callback) {
    Account.SendRequest<GuildMembersResult>(
        QueryAllMemberRoute, EmptyRequest{}, {},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                               std::shared_ptr<GuildMembersResult> reply) {
            LogGuildFailure(QueryAllMemberRoute, error);
            if (!error && reply && !HoldsGuild(reply->Guild.get())) {
                // The server answers a guild-less account with an error; a reply without a guild has no leader
                // to order by and no guild to keep.
                eng::log::Error("{}: the reply holds no guild; nothing kept", QueryAllMemberRoute);
                // Setting the error sends this case through the failure branch below and spares
                // the later code, which dereferences the guild, a null check.
                error = std::make_shared<WWWError>(GuildError, "the member list holds no guild");
            }
            if (error || !reply) {
                if (callback) callback(std::move(error), nullptr);
                return;
            }
            // The order has to be set before the rows go into GuildMembers, so that the kept list
            // and the callback's reply agree.
            OrderMembers(*reply->Guild, OwnId(Account), reply->Members);
            GuildMembers = std::make_shared<AccountInfoList>();
            GuildMembers->Accounts = reply->Members;
            // Missing check-in parts are replaced by default objects, so readers find no null. A
            // default record has Checkined false, and the quest is then reported with progress 0.
            if (!reply->CheckinResult) reply->CheckinResult = std::make_shared<Game::GuildCheckinDataResult>();
            if (!reply->CheckinResult->CheckinData)
                reply->CheckinResult->CheckinData = std::make_shared<GuildCheckinData>();
            GuildCheckinDataResult = reply->CheckinResult;
            if (const auto& data = Account.AccountData) {
                data->Guild = reply->Guild;
                // The account info keeps the guild id as plain text beside the full record; both
                // change together here and are cleared together in LeaveGuild.
                if (data->Info) data->Info->Guild = reply->Guild->_id.value_or("");
                // Shares one record with GuildCheckinDataResult, so a change through either is
                // seen in both. It must be set before ReportCheckin reads it.
                data->GuildCheckinData = reply->CheckinResult->CheckinData;
            }
            ReportCheckin();
            if (callback) callback(nullptr, std::move(reply));
        });
}

void GuildManager::LeaveGuild(ErrorCallback callback) {
    // The clean-up is wrapped around the caller's callback, so it runs even when that callback is
    // empty, and on an error nothing is cleared.
    SendPlain(Account, LeaveGuildRoute, EmptyRequest{},
              [this, callback = std::move(callback)](std::shared_ptr<WWWError> error) {
                  if (!error) {
                      GuildMembers.reset();
                      if (const auto& data = Account.AccountData) {
                          if (data->Info) data->Info->Guild.clear();
                          data->Guild.reset();
                      }
                      if (Account.ChatManager) Account.ChatManager->GuildChatDatas.clear();
                  }
                  if (callback) callback(std::move(error));
              });
}

void GuildManager::UpdateGuildInfo(const GuildData& guild, Callback<GuildData> callback) {
    SendPassed<GuildData>(Account, UpdateGuildInfoRoute, guild, std::move(callback), [this](GuildData& reply) {
        // The account keeps a copy while the callback gets the reply itself, so editing that reply
        // does not alter the account's guild.
        if (Account.AccountData) Account.AccountData->Guild = std::make_shared<GuildData>(reply);
    });
}

void GuildManager::SkillLevelUp(int skillIndex, Callback<GuildData> callback) {
    SendPassed<GuildSkillUpResult>(
        Account, SkillLevelUpRoute, GuildSkillRequest{skillIndex},
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<GuildSkillUpResult> reply) {
            // On success this is the same guild object the account now holds, unlike in LevelUp,
            // where the account has its own copy.
            if (callback) callback(std::move(error), reply ? reply->GuildData : nullptr);
        },
        [this](GuildSkillUpResult& reply) {
            // One reply renews guild, account info and store products together, so the three match
            // when the callback runs.
            if (const auto& data = Account.AccountData) {
                data->Guild = reply.GuildData;
                data->Info = reply.AccountInfo;
                data->StoreProducts = reply.StoreProducts;
            }
        });
}

void GuildManager::LevelUp(Callback<GuildData> callback) {
    SendPassed<GuildData>(Account, LevelUpRoute, EmptyRequest{}, std::move(callback), [this](GuildData& reply) {
        if (Account.AccountData) Account.AccountData->Guild = std::make_shared<GuildData>(reply);
    });
}

void GuildManager::UpdateGuildExamineType(int examineType, Callback<GuildData> callback) {
    SendPassed<GuildData>(Account, UpdateGuildExamineTypeRoute, GuildExamineRequest{examineType}, std::move(callback),
                          [this](GuildData& reply) {
                              if (Account.AccountData) Account.AccountData->Guild = std::make_shared<GuildData>(reply);
                          });
}

void GuildManager::GetCheckinReward(Callback<CreateItemResult> callback) {
    // No apply step is passed: the handler stores the reply's shared pointer itself and builds a
    // different result type for the callback.
    SendPassed<Game::GuildCheckinDataResult>(
        Account, GetCheckinRewardRoute, EmptyRequest{},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                               std::shared_ptr<Game::GuildCheckinDataResult> reply) {
            if (error || !reply) {
                if (callback) callback(std::move(error), nullptr);
                return;
            }
            // Filled in before the reply is stored, so neither the field nor AccountData ends up
            // with a null record from it.
            if (!reply->CheckinData) reply->CheckinData = std::make_shared<GuildCheckinData>();
            GuildCheckinDataResult = reply;
            if (Account.AccountData) Account.AccountData->GuildCheckinData = reply->CheckinData;
            ReportCheckin();
            auto items = std::make_shared<CreateItemResult>();
            items->Items = reply->Items;
            // The items are processed before the callback gets the same object, so a reward
            // display opened from there follows the item update.
            if (Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(*items);
            if (callback) callback(nullptr, std::move(items));
        });
}

void GuildManager::GM_DeleteGuildByName(const std::string& guildName, ErrorCallback callback) {
    SendPlain(Account, GMDeleteGuildByNameRoute, GuildNameRequest{guildName}, std::move(callback));
}

void GuildManager::GM_AddPoint(int points, ErrorCallback callback) {
    SendPlain(Account, GMAddPointRoute, GuildPointRequest{points}, std::move(callback));
}

void GuildManager::GM_CheckinDay(ErrorCallback callback) {
    SendPlain(Account, GMCheckinDayRoute, EmptyRequest{}, std::move(callback));
}

} // namespace Game
