/*
 * Holds the account's quests and battle-pass state and updates them from game events and server
 * replies. QueryAllQuest builds the list from a reply plus the kinds computed on the client;
 * events then arrive through ProcessQuestProgress, which moves the listed values and the guild
 * activity quest. Claims send a request, then take over the finished bits and the items from its
 * reply. Those bits, kept in the account's QuestProgress, decide which computed quests are listed
 * and which head frame is set. Request lambdas capture this, so the manager must outlive requests
 * that can still call back.
 */
#include "quests/QuestManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "core/BaseBitData.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "events/data/BattlePassBuyRecord.h"
#include "guilds/data/GuildActivityQuest_MemberInfo.h"
#include "guilds/data/GuildCheckinData.h"
#include "guilds/data/GuildLinks.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "net/http/HttpManager.h"
#include "quests/BattlePassRewardResult.h"
#include "quests/ComplateQuestResult.h"
#include "quests/QuestValues.h"
#include "quests/data/BattlePassData.h"
#include "quests/data/BattlePassRewardTable.h"
#include "quests/data/NewQuestReward.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestProgress.h"
#include "quests/data/QuestResult.h"
#include "quests/data/QuestStaticData.h"
#include "social/data/HeadFrameStaticData.h"
#include "social/data/SocialLinks.h"

namespace Game {

namespace {

// Reports carry 64-bit amounts; quest values are 32-bit.
int Clamp32(long long value) {
    // Amounts outside the int range stop at its ends instead of wrapping: 3000000000 becomes
    // 2147483647.
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool ListsComputedQuests(QuestStaticData::MainQuestType group) {
    using Group = QuestStaticData::MainQuestType;
    // GetAllNonSaveQuest still builds computed quests of other groups, but QueryAllQuest leaves
    // them out of the list.
    return group == Group::Normal || group == Group::Drama || group == Group::Activity;
}

// Calls a callback held in a shared slot (the request layer copies its callbacks).
template <class F> auto Shared(F callback) {
    // The lambdas copy only the pointer, so several of them reach the same callback. The slot
    // exists even for an empty callback, which is why its users test *shared before calling.
    return std::make_shared<F>(std::move(callback));
}

} // namespace

// The body of the quest requests that name only the account.
class QuestAccountBody {
public:
    // Empty when no account data is held at the time of sending.
    std::string AID;
};
ENG_RECORD(QuestAccountBody, ENG_FIELD(AID))

// The claim of one quest.
class QuestClaimBody {
public:
    int StaticID = 0;
    std::string AID;
};
ENG_RECORD(QuestClaimBody, ENG_FIELD(StaticID), ENG_FIELD(AID))

// The final reward of a new-account set.
class NewQuestRewardBody {
public:
    // The number of a MainQuestType group.
    int QuestType = 0;
    std::string AID;
};
ENG_RECORD(NewQuestRewardBody, ENG_FIELD(QuestType), ENG_FIELD(AID))

QuestManager::QuestManager(AccountManager& inAccountManager)
    : Account(inAccountManager), BattlePassTable(std::make_shared<Game::BattlePassRewardTable>()),
      BattlePassData(std::make_shared<Game::BattlePassData>()),
      BattlePassBuyRecord(std::make_shared<Game::BattlePassBuyRecord>()) {}

QuestManager::~QuestManager() = default;

// Null while there is no client or no account manager, so callers must check the result.
QuestManager* QuestManager::Current() {
    GameControl* client = GameControl::Existing();
    return client && client->AccountManager ? client->AccountManager->QuestManager.get() : nullptr;
}

// ---- reported progress ----

bool QuestManager::ProcessQuestProgress(QuestData* quest, QuestType type, int value, int value2) {
    // True means that the report matched the row, not that Value changed: on a non-accumulating
    // ">=" row, a report of 3 against a held 5 keeps the 5 and still returns true.
    if (!quest) return false;
    const auto row = quest->QuestStaticData();
    if (!row || row->Type != static_cast<int>(type)) return false;
    int amount = 0;
    // A non-zero Value2 makes Value a filter and value2 the amount. With Value 7 and Value2 3, a
    // report of (7, 1) gives the amount 1, while (8, 1) is refused. With Value2 at 0, value itself
    // is the amount and a zero report is ignored.
    if (row->Value2 != 0) {
        if (value != row->Value) return false;
        amount = value2;
    } else {
        if (value == 0) return false;
        amount = value;
    }
    // A met exact-match quest is frozen, since a later report could move its value off the target
    // again.
    if (row->Condition == "==" && quest->IsComplated()) return false;
    // Non-accumulating rows hold one reading rather than a sum: "==" takes the newest, ">=" keeps
    // the highest so far.
    if (row->IsNonAccumulateQuest()) {
        if (row->Condition == "==")
            quest->Value = amount;
        else if (row->Condition == ">=" && amount > quest->Value)
            quest->Value = amount;
        else if (row->Condition == "<=" && amount < quest->Value)
            quest->Value = amount;
    } else {
        // The sum is formed in 64 bits because adding two ints could overflow: 2147483647 plus 1
        // stays at 2147483647.
        quest->Value = Clamp32(static_cast<long long>(quest->Value) + amount);
    }
    return true;
}

QuestManager::QuestList QuestManager::ProcessQuestProgress(const QuestList& quests, QuestType type, int value,
                                                           int value2) {
    // Shares the quest objects of the input, so both lists see the new values. Null entries are
    // refused by the single-quest form.
    QuestList changed;
    for (const auto& quest : quests)
        if (ProcessQuestProgress(quest.get(), type, value, value2)) changed.push_back(quest);
    return changed;
}

void QuestManager::ProcessQuestProgress(QuestType type, long long value, long long value2) {
    // The log keeps the amounts as reported; the quest list and the guild quest both get the
    // clamped ones.
    ProgressLog.push_back({static_cast<int>(type), value, value2});
    const int amount = Clamp32(value);
    const int amount2 = Clamp32(value2);
    ProcessQuestProgress(Quests, type, amount, amount2);
    ReportToGuildActivityQuest(type, amount, amount2);
}

void QuestManager::ReportToGuildActivityQuest(QuestType type, int amount, int amount2) {
    // The member's guild quest may not be loaded yet when a report arrives. A held member takes
    // the report at once; otherwise it waits in waitingReports_, and the first one starts a single
    // load whose callback replays the queue in order.
    GuildLinks& guild = ClientServices::Current().Get<GuildLinks>();
    const GuildLinks::MemberQuests held = guild.HeldMemberQuests(Account);
    if (!held.managed) return;
    if (const auto& member = held.held) {
        if (member->NowQuest) ProcessQuestProgress(member->NowQuest->QuestData.get(), type, amount, amount2);
        return;
    }
    // After a failed load reports are dropped, since no new query is started from here that would
    // empty the queue.
    if (memberLoad_ == MemberLoad::Failed) return;
    waitingReports_.push_back({type, amount, amount2});
    if (memberLoad_ == MemberLoad::Loading) return;
    // Set before the query goes out: if the callback ran inside the call, a later assignment would
    // overwrite its result and leave the state at Loading, and no further load would start.
    memberLoad_ = MemberLoad::Loading;
    guild.QueryMemberQuests(Account, [this](std::shared_ptr<GuildActivityQuest_MemberInfo> member) {
        memberLoad_ = member ? MemberLoad::None : MemberLoad::Failed;
        // The queue is emptied before the early return, so a report is replayed at most once and
        // none lingers when there is no quest to take it.
        const auto reports = std::exchange(waitingReports_, {});
        if (!member || !member->NowQuest) return;
        for (const WaitingReport& report : reports)
            ProcessQuestProgress(member->NowQuest->QuestData.get(), report.type, report.amount, report.amount2);
    });
}

// ---- the list ----

void QuestManager::QueryAllQuest(std::function<void()> inCallback) {
    auto shared = Shared(std::move(inCallback));
    auto done = [shared] {
        if (*shared) (*shared)();
    };
    Account.SendRequest<QuestResult>(
        QueryAllQuestRoute, QuestAccountBody{Account.AccountData ? Account.AccountData->ID() : ""},
        [this](QuestResult& reply) {
            Game::AccountData* account = Account.AccountData.get();
            // The reply replaces the whole list. Dropping null entries here lets the loops below
            // dereference without a check.
            Quests.clear();
            for (auto& quest : reply.Quests)
                if (quest) Quests.push_back(std::move(quest));
            if (!account) return;
            // Has to come before GetAllNonSaveQuest below, which reads these finished bits to
            // decide which quests are open.
            if (reply.QuestProgress) account->QuestProgress = reply.QuestProgress;
            for (const auto& quest : Quests) {
                const auto row = quest->QuestStaticData();
                if (!row) continue;
                // These kinds take their value from client data instead of the reply. Guild
                // sign-in keeps the reply's value when no check-in data is held.
                if (row->Type == static_cast<int>(QuestType::SendEnergy))
                    quest->Value = GetSendEnergyCount();
                else if (row->Type == static_cast<int>(QuestType::GuildSignIn)) {
                    if (account->GuildCheckinData) quest->Value = account->GuildCheckinData->Checkined ? 1 : 0;
                } else if (QuestStaticData::IsClientComputedKind(row->Type))
                    ProcessNonSaveQuestData(*quest, *account);
            }
            for (auto& quest : GetAllNonSaveQuest(*account, account->VersionControlInfo)) {
                const auto row = quest->QuestStaticData();
                if (row && ListsComputedQuests(row->MainType)) Quests.push_back(std::move(quest));
            }
            SortQuests();
        },
        [done](std::shared_ptr<WWWError>, std::shared_ptr<QuestResult>) { done(); }, done);
    // Sent without waiting: inCallback covers only the quest request, so the former reward table
    // may still be in place when it runs.
    QueryBattlePassRewardTable();
}

void QuestManager::SortQuests() {
    // Completed quests come first, then lower ids: completed 20, open 5 and completed 10 end up as
    // 10, 20, 5. The null test must stay on top, as the lines after it dereference both sides.
    std::stable_sort(Quests.begin(), Quests.end(), [](const auto& a, const auto& b) {
        if (!a || !b) return a && !b; // nulls last
        const bool aDone = a->IsComplated();
        const bool bDone = b->IsComplated();
        if (aDone != bDone) return aDone;
        return a->StaticID < b->StaticID;
    });
}

int QuestManager::GetSendEnergyCount() const {
    const std::int64_t today = TimeHelper::GetDays(TimeHelper::NowTime());
    // Two sources are added up: social friends gifted today, taken as 0 when that count is not
    // available, and the friends that SocialLinks reports for the same day number.
    int count = 0;
    if (const Game::AccountData* account = Account.AccountData.get())
        count = QuestValues::SocialFriendsGiftedToday(*account).value_or(0);
    return count + ClientServices::Current().Get<SocialLinks>().FriendsGiftedOn(Account, today);
}

bool QuestManager::IsNeedSave(QuestType type) {
    return !QuestStaticData::IsClientComputedKind(static_cast<int>(type));
}

QuestManager::QuestList QuestManager::GetAllNonSaveQuest(Game::AccountData& account, std::string_view versionInfo) {
    const BaseBitData finished(account.QuestProgress ? account.QuestProgress->Progress : std::string());
    QuestList out;
    for (const auto& row : QuestStaticData::GetAllQuests(versionInfo)) {
        if (!QuestStaticData::IsClientComputedKind(row->Type)) continue;
        // A PreTasks of 0 means no prerequisite. With PreTasks 12 the quest stays out until 12 is
        // among the finished bits, and once its own id is there the next line leaves it out again.
        if (row->PreTasks != 0 && !finished.IsContainIndex(row->PreTasks)) continue;
        if (finished.IsContainIndex(row->ID)) continue;
        auto quest = std::make_shared<QuestData>();
        quest->StaticID = row->ID;
        ProcessNonSaveQuestData(*quest, account);
        out.push_back(std::move(quest));
    }
    return out;
}

int QuestManager::ComplateAchievementCount(const Game::QuestProgress& progress, std::string_view versionInfo) {
    const BaseBitData finished(progress.Progress);
    int count = 0;
    // Rows with Days of 1 or more do not count as achievements, even when their bit is set.
    for (const auto& row : QuestStaticData::GetAllQuests(versionInfo))
        if (row->Days < 1 && finished.IsContainIndex(row->ID)) ++count;
    return count;
}

int QuestManager::ProcessNonSaveQuestData(QuestData& quest, Game::AccountData& account) {
    return QuestValues::Compute(quest, account);
}

// ---- claims ----

void QuestManager::SetHeadFrameFor(const Game::QuestProgress& progress) {
    const Game::AccountData* account = Account.AccountData.get();
    if (!account) return;
    const int count = ComplateAchievementCount(progress, account->VersionControlInfo);
    // A count without a matching frame leaves the present head frame alone.
    if (const auto frame = HeadFrameStaticData::GetStaticDataByAchievementCount(count))
        Account.SetHeadFrame(frame->ID, {});
}

void QuestManager::TakeClaim(const Game::QuestProgress* progress, const CreateItemResult* rewards) {
    Game::AccountData* account = Account.AccountData.get();
    // Either pointer may be null, and its half is then skipped.
    if (account && progress) {
        // The record is made on demand, so a first claim has somewhere to go. Only the Progress
        // text is copied, which keeps the account's existing record object for whoever shares it.
        if (!account->QuestProgress) account->QuestProgress = std::make_shared<Game::QuestProgress>();
        account->QuestProgress->Progress = progress->Progress;
    }
    if (rewards && Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(*rewards);
}

void QuestManager::ComplateQuest(const std::shared_ptr<QuestData>& inQuest, ItemsCallback inCallback) {
    auto shared = Shared(std::move(inCallback));
    if (!inQuest) {
        if (*shared) (*shared)(nullptr);
        return;
    }
    // Copied out so that the reply handler does not depend on the caller's quest object.
    const int staticId = inQuest->StaticID;
    Account.SendRequest<ComplateQuestResult>(
        ComplateQuestRoute, QuestClaimBody{staticId, Account.AccountData ? Account.AccountData->ID() : ""},
        [this, staticId](ComplateQuestResult& reply) {
            // Searched again by id because QueryAllQuest may have rebuilt the list since the
            // request was sent. A quest that is no longer listed is passed over.
            const auto held = std::find_if(Quests.begin(), Quests.end(),
                                           [&](const auto& quest) { return quest && quest->StaticID == staticId; });
            if (held != Quests.end()) (*held)->Rewarded = true;
            // The head frame goes by the achievements finished before this claim's reply.
            if (Account.AccountData && Account.AccountData->QuestProgress)
                SetHeadFrameFor(*Account.AccountData->QuestProgress);
            TakeClaim(reply.QuestProgress.get(), reply.Rewards.get());
            const auto row = QuestStaticData::GetQuestStaticData(staticId);
            // Claiming a row with Days above 0 is itself an event, reported with the amount 1. It
            // takes the full path through the log, the quest list and the guild quest.
            if (row && row->Days > 0) ProcessQuestProgress(QuestType::EveryDayQuestCount, 1, 0);
        },
        [shared](std::shared_ptr<WWWError> error, std::shared_ptr<ComplateQuestResult> reply) {
            // The caller gets null for an error as well as for a missing reply.
            if (*shared) (*shared)(!error && reply ? reply->Rewards : nullptr);
        });
}

void QuestManager::ComplateAllQuest(ItemsCallback inCallback) {
    auto shared = Shared(std::move(inCallback));
    const bool any =
        std::any_of(Quests.begin(), Quests.end(), [](const auto& quest) { return quest && quest->IsCanReceieve(); });
    // With nothing to claim no request is sent, and the callback runs with null before this method
    // returns.
    if (!any) {
        if (*shared) (*shared)(nullptr);
        return;
    }
    Account.SendRequest<ComplateQuestResult>(
        ComplateAllQuestRoute, QuestAccountBody{Account.AccountData ? Account.AccountData->ID() : ""},
        [this](ComplateQuestResult& reply) {
            Game::AccountData* account = Account.AccountData.get();
            // Swaps the whole record, unlike TakeClaim, and does so before SetHeadFrameFor, so the
            // frame also counts achievements finished by this reply.
            if (account && reply.QuestProgress) account->QuestProgress = reply.QuestProgress;
            if (reply.Rewards && Account.ItemManager)
                Account.ItemManager->ProcessCreateItemResult(reply.Rewards->Items, "");
            if (account && account->QuestProgress) SetHeadFrameFor(*account->QuestProgress);
        },
        [shared](std::shared_ptr<WWWError> error, std::shared_ptr<ComplateQuestResult> reply) {
            if (*shared) (*shared)(!error && reply ? reply->Rewards : nullptr);
        });
}

void QuestManager::ReceviedNewQuestReward(int inQuestType, ItemsCallback inCallback) {
    auto shared = Shared(std::move(inCallback));
    Account.SendRequest<ComplateQuestResult>(
        ReceviedNewQuestRewardRoute,
        NewQuestRewardBody{inQuestType, Account.AccountData ? Account.AccountData->ID() : ""},
        [this, inQuestType](ComplateQuestResult& reply) {
            if (Game::AccountData* account = Account.AccountData.get()) {
                if (!account->NewQuestReward) account->NewQuestReward = std::make_shared<Game::NewQuestReward>();
                using Group = QuestStaticData::MainQuestType;
                // Only these two groups have a flag. Another type leaves both as they were, while
                // the bits and items below are still taken over.
                if (inQuestType == static_cast<int>(Group::NewAccountAdvance))
                    account->NewQuestReward->NewAccountAdvanceRewardGet = true;
                else if (inQuestType == static_cast<int>(Group::NewAccount))
                    account->NewQuestReward->NewAccountRewardGet = true;
            }
            TakeClaim(reply.QuestProgress.get(), reply.Rewards.get());
        },
        [shared](std::shared_ptr<WWWError> error, std::shared_ptr<ComplateQuestResult> reply) {
            if (*shared) (*shared)(!error && reply ? reply->Rewards : nullptr);
        });
}

void QuestManager::GetNewQuestRewardGetData(std::function<void(std::shared_ptr<Game::NewQuestReward>)> inCallback) {
    auto shared = Shared(std::move(inCallback));
    Account.SendRequest<Game::NewQuestReward>(
        GetNewQuestRewardGetDataRoute, QuestAccountBody{Account.AccountData ? Account.AccountData->ID() : ""}, nullptr,
        [this, shared](std::shared_ptr<WWWError>, std::shared_ptr<Game::NewQuestReward> reply) {
            // The record is stored here, which is why no reply handler is passed above. Without a
            // reply the held record stays and the callback gets null.
            if (reply && Account.AccountData) Account.AccountData->NewQuestReward = reply;
            if (*shared) (*shared)(std::move(reply));
        },
        [shared] {
            if (*shared) (*shared)(nullptr);
        });
}

void QuestManager::GMOpenNewQuest(std::function<void(bool)> inCallback) {
    Account.Request(GMOpenNewQuestRoute,
                    nlohmann::ordered_json{{AIDKey, Account.AccountData ? Account.AccountData->ID() : ""}},
                    [callback = std::move(inCallback)](std::shared_ptr<WWWError>, std::shared_ptr<JsonReply>) {
                        if (callback) callback(true);
                    });
}

// ---- battle pass ----

void QuestManager::QuerryBattlePassData(std::function<void()> callback) {
    auto shared = Shared(std::move(callback));
    auto done = [shared] {
        if (*shared) (*shared)();
    };
    // The reply is copied into a new object, so a holder of the former pointer keeps reading the
    // former record.
    Account.SendRequest<Game::BattlePassData>(
        QuerryBattlePassDataRoute, EmptyRequest{},
        [this](Game::BattlePassData& record) { BattlePassData = std::make_shared<Game::BattlePassData>(record); },
        [done](std::shared_ptr<WWWError>, std::shared_ptr<Game::BattlePassData>) { done(); }, done);
}

void QuestManager::QueryBattlePassRewardTable(std::function<void()> callback) {
    auto shared = Shared(std::move(callback));
    auto done = [shared] {
        if (*shared) (*shared)();
    };
    Account.SendRequest<Game::BattlePassRewardTable>(
        QueryBattlePassRewardTableRoute, EmptyRequest{},
        [this](Game::BattlePassRewardTable& table) {
            // Replaced as a whole too; code that wants the new table must read BattlePassTable
            // again.
            BattlePassTable = std::make_shared<Game::BattlePassRewardTable>(table);
        },
        [done](std::shared_ptr<WWWError>, std::shared_ptr<Game::BattlePassRewardTable>) { done(); }, done);
}

void QuestManager::QuerryBattlePassBuyRecord(std::function<void()> callback) {
    Account.Request(QuerryBattlePassBuyRecordRoute, nlohmann::ordered_json::object(),
                    [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                           std::shared_ptr<nlohmann::ordered_json> data) {
                        // An error or an empty reply keeps the record already held. The callback
                        // runs in both cases and is not told which it was.
                        if (!error && data)
                            BattlePassBuyRecord = std::make_shared<Game::BattlePassBuyRecord>(
                                Game::BattlePassBuyRecord::From(data.get()));
                        if (callback) callback();
                    });
}

// The claim of one battle-pass step.
class BattlePassClaimBody {
public:
    int TargetScore = 0;
    // Chooses the claimed list in GetBattlePassReward, where it is compared with
    // BattlePassMemberReward.
    int type = 0;
};
ENG_RECORD(BattlePassClaimBody, ENG_FIELD(TargetScore), ENG_FIELD(type))

// The claim of every step up to a score.
class BattlePassClaimAllBody {
public:
    int TargetScore = 0;
};
ENG_RECORD(BattlePassClaimAllBody, ENG_FIELD(TargetScore))

void QuestManager::GetBattlePassReward(int inTargetScore, int inType, ItemsCallback inCallback) {
    auto shared = Shared(std::move(inCallback));
    Account.SendRequest<BattlePassRewardResult>(
        GetBattlePassRewardRoute, BattlePassClaimBody{inTargetScore, inType},
        [this, inTargetScore, inType](BattlePassRewardResult& reply) {
            // A battle-pass reply carries items but no finished-quest bits, hence the null
            // progress.
            TakeClaim(nullptr, reply.Rewards.get());
            if (!BattlePassData) BattlePassData = std::make_shared<Game::BattlePassData>();
            // A reference into the held record, so the push below changes it in place. Claiming
            // target 500 as a member reward appends 500 to MemberRewardRecord; any other type goes
            // to NormalRewardRecord.
            auto& claimed = inType == BattlePassMemberReward ? BattlePassData->MemberRewardRecord
                                                             : BattlePassData->NormalRewardRecord;
            claimed.push_back(inTargetScore);
        },
        [shared](std::shared_ptr<WWWError> error, std::shared_ptr<BattlePassRewardResult> reply) {
            if (*shared) (*shared)(!error && reply ? reply->Rewards : nullptr);
        });
}

void QuestManager::GetBattlePassAllReward(int inTargetScore, ItemsCallback inCallback) {
    auto shared = Shared(std::move(inCallback));
    Account.SendRequest<BattlePassRewardResult>(
        GetBattlePassAllRewardRoute, BattlePassClaimAllBody{inTargetScore},
        [this](BattlePassRewardResult& reply) { TakeClaim(nullptr, reply.Rewards.get()); },
        [shared](std::shared_ptr<WWWError> error, std::shared_ptr<BattlePassRewardResult> reply) {
            if (*shared) (*shared)(!error && reply ? reply->Rewards : nullptr);
        });
}

void QuestManager::GM_AddPoint(int inPoints, std::function<void(std::shared_ptr<WWWError>)> inCallback) {
    Account.Request(GMAddPointRoute, nlohmann::ordered_json{{Game::BattlePassData::BattlePassValueKey, inPoints}},
                    [callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply>) {
                        // The caller gets the error itself, null when none was reported. The held
                        // points do not change here; QuerryBattlePassData fetches them anew.
                        if (callback) callback(std::move(error));
                    });
}

} // namespace Game
