/*
 * Runs the seven-day sign-in in its three kinds and the separate weekly sign-in: it queries their
 * state, claims rewards and applies the items. One seven-day data set is held at a time, and
 * heldType_ tells which kind it belongs to, so a claim for another kind has to load that kind
 * first. Successful claims adjust the held record locally instead of querying again. Day
 * comparisons share one shifted calendar day, which decides whether today's reward is still open.
 */
#include "events/SignInManager.h"

#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityTimeShift.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/widgets/WidgetServices.h"
#include "events/data/SignInWeekRecords.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWError.h"

namespace Game {

// The body of the seven-day routes: the account, then the kind, in that order.
class SignInTypeRequest {
public:
    std::string AID;
    std::string TableType;
};
ENG_RECORD(SignInTypeRequest, ENG_FIELD(AID), ENG_FIELD(TableType))

namespace {
// Gives an empty id until the account data has arrived.
std::string SignInAccountID(const AccountManager& account) {
    return account.AccountData ? account.AccountData->ID() : std::string();
}
} // namespace

// The body of a weekly claim, which names only the sign-in by its id and carries no account id.
class SignInWeekRequest {
public:
    std::string StaticID;
};
ENG_RECORD(SignInWeekRequest, ENG_FIELD(StaticID))

std::string SignRewardInfo::IconFullName() const {
    if (IconName.empty()) return {};
    // A name with "Icon/" anywhere in it counts as a full path: "Icon/Gem" is returned unchanged,
    // while "Gem" gets the icon path put in front.
    if (IconName.find("Icon/") != std::string::npos) return IconName;
    return std::string(ItemStaticData::IconPath) + IconName;
}

bool SignInWeekRecord::IsRewardedToday() const {
    // A record that was never claimed has the minimum time and counts as not rewarded.
    return SignInManager::IsTheSameDay(LastRewardTime, TimeHelper::NowTime());
}

bool SignInRecord::IsRewardedToday() const {
    return SignInManager::IsTheSameDay(LastRewardTime, TimeHelper::NowTime());
}

SignInManager* SignInManager::Current() {
    GameControl* client = GameControl::Existing();
    // Gives null while the client or its account model is missing, so callers must test the
    // result.
    return client && client->AccountManager ? client->AccountManager->SignInManager.get() : nullptr;
}

std::string SignInManager::AccountSwitches() {
    return ClientServices::Current().Get<ItemDropPreview>().VersionInfo();
}

const char* SignInManager::TypeName(SevenDaySignIn type) {
    switch (type) {
    case SevenDaySignIn::Activity:
        return "Activity";
    case SevenDaySignIn::Return:
        return "Return";
    // The new-account kind shares its name with the fallback for values outside the enum.
    case SevenDaySignIn::NewAccount:
        break;
    }
    return "NewAccount";
}

// Counts calendar days, not spans of 24 hours, after moving both times by the same shift. With a
// shift of -5 hours, for example, 04:00 and 06:00 on one date become 23:00 the day before and
// 01:00, a distance of 1. The result is negative when `time` falls on a later day than `now`.
int SignInManager::DayDistance(eng::DateTime time, eng::DateTime now) {
    const int shift = ActivityTimeShift;
    return static_cast<int>(TimeHelper::GetDays(now.AddHours(shift)) - TimeHelper::GetDays(time.AddHours(shift)));
}

bool SignInManager::IsTheSameDay(eng::DateTime time, eng::DateTime now) {
    // The minimum time stands for "not set" and is tested first, here and in the two methods
    // below, so that it is never shifted.
    return time != eng::DateTime::MinValue && DayDistance(time, now) == 0;
}

bool SignInManager::IsTheYesterday(eng::DateTime time, eng::DateTime now) {
    // Unlike the other two tests, an unset time passes this one.
    return time == eng::DateTime::MinValue || DayDistance(time, now) == 1;
}

bool SignInManager::IsTheReturn(eng::DateTime time, eng::DateTime now, int days) {
    // The bound is inclusive: with `days` at 7, a distance of 7 already counts as a return.
    return time != eng::DateTime::MinValue && DayDistance(time, now) >= days;
}

bool SignInManager::IsAllComplate() const {
    // Missing data also reads as complete. With a record, 6 claims give false and 7 give true.
    return !SignInData || !SignInData->SignInRecord || SignInData->SignInRecord->RewardTimes > 6;
}

// The held data is reused only once today's reward has been taken; until then each call asks the
// server, forced or not. The callback gets no result, so the caller has to look at the held data
// to see whether the query worked.
void SignInManager::QuerySignInData(SevenDaySignIn type, std::function<void()> callback, bool force) {
    // The held data must also be of the kind asked: the returning-player save replaces it without selecting.
    const bool cached = type == SelectType && SignInData && heldType_ == type && SignInData->SignInRecord &&
                        SignInData->SignInRecord->IsRewardedToday();
    if (cached && !force) {
        if (callback) callback();
        return;
    }
    // SelectType changes as soon as the request is sent, heldType_ only when a reply has been
    // stored. The two differ while the request runs and after it fails, so heldType_ is the one
    // that describes the held data.
    SelectType = type;
    ++QueryCount;
    SignInTypeRequest request;
    request.AID = SignInAccountID(Account);
    request.TableType = TypeName(type);
    Account.SendRequest<QueryAllSignInData>(
        QuerySignInDataRoute, request, {},
        [this, type, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                     std::shared_ptr<QueryAllSignInData> reply) {
            if (!error && reply) {
                SignInData = std::move(reply);
                heldType_ = type;
            }
            if (callback) callback();
        });
}

void SignInManager::SaveReturnLastSignInTime(std::function<void()> callback) {
    SignInTypeRequest request;
    request.AID = SignInAccountID(Account);
    request.TableType = TypeName(SevenDaySignIn::Return);
    Account.SendRequest<QueryAllSignInData>(
        SaveReturnSignInDataRoute, request, {},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                               std::shared_ptr<QueryAllSignInData> reply) {
            if (!error && reply) {
                // Only the record and the return days are carried over from the reply into a new
                // data set, which replaces the held one of whatever kind. SelectType is left
                // alone.
                auto held = std::make_shared<QueryAllSignInData>();
                held->SignInRecord = reply->SignInRecord;
                held->ReturnSignInDays = reply->ReturnSignInDays;
                SignInData = std::move(held);
                heldType_ = SevenDaySignIn::Return;
            }
            if (callback) callback();
        });
}

void SignInManager::ReciveReward(SevenDaySignIn type, ItemsCallback callback) {
    // With nothing held, no query is made: SendClaim finds no record and answers null.
    if (!SignInData || heldType_ == type) {
        SendClaim(type, std::move(callback));
        return;
    }
    QuerySignInData(
        type,
        [this, type, callback = std::move(callback)]() mutable {
            // A failed query keeps the former data and its kind. Claiming then would check one
            // kind's record and send another kind's claim, so it ends here with null.
            if (heldType_ != type) {
                if (callback) callback(nullptr);
                return;
            }
            SendClaim(type, std::move(callback));
        },
        true);
}

void SignInManager::SendClaim(SevenDaySignIn type, ItemsCallback callback) {
    // The pointer tests must come first, as the later ones read through them. A claim needs a
    // reward left in the table: with 7 rewards, a record at 6 may claim and one at 7 may not. A
    // refused claim sends nothing and does not raise QueryCount.
    const bool open = SignInData && SignInData->SignInRecord && !SignInData->SignInRecord->IsRewardedToday() &&
                      SignInData->SignInRecord->RewardTimes < static_cast<int>(SignInData->SignInTable.Rewards.size());
    if (!open) {
        if (callback) callback(nullptr);
        return;
    }
    ++QueryCount;
    SignInTypeRequest request;
    request.AID = SignInAccountID(Account);
    request.TableType = TypeName(type);
    Account.SendRequest<CreateItemResult>(
        ReceiveSignInRewardRoute, request,
        [this, type](CreateItemResult& reply) {
            // The held record counts the claim before anything else reads it (only while it is still this kind's).
            if (SignInData && SignInData->SignInRecord && heldType_ == type) {
                SignInRecord& record = *SignInData->SignInRecord;
                ++record.RewardTimes;
                ++record.ContinuousTimes;
                // From here IsRewardedToday holds, so a second claim on the same day is refused
                // without a request, and an unforced query for this kind can be answered from the
                // held data.
                record.LastRewardTime = TimeHelper::NowTime();
            }
            if (Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(reply);
        },
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<CreateItemResult> reply) {
            // The items were already applied by the handler above; the callback gets them for
            // display or follow-up only, and null on an error.
            if (callback) callback(error ? nullptr : reply);
        });
}

void SignInManager::FillSignInReward(ItemsCallback callback) {
    ++QueryCount;
    Account.SendRequest<CreateItemResult>(
        FillSignInRewardRoute, EmptyRequest{},
        [this](CreateItemResult& reply) {
            // Only the reward count moves, say from 3 to 4. LastRewardTime stays as it was, so
            // filling a missed day does not use up today's claim.
            if (SignInData && SignInData->SignInRecord) ++SignInData->SignInRecord->RewardTimes;
            if (Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(reply);
            // The price is taken from the local balance here, once the reply has been read.
            if (Account.AccountData && Account.AccountData->Info)
                Account.AccountData->Info->SetGold(Account.AccountData->Info->Gold() - FillSignInCost);
        },
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<CreateItemResult> reply) {
            if (callback) callback(error ? nullptr : reply);
        });
}

// The held table is replaced only by a reply that reads. The callback runs after a failure too,
// when an earlier table may still be held.
void SignInManager::QueryAllSignInWeekTable(std::function<void()> callback) {
    ++QueryCount;
    Account.SendRequest<Game::AllSignInWeekTable>(
        QueryAllSignInWeekTableRoute, EmptyRequest{},
        [this](Game::AllSignInWeekTable& reply) {
            // The reply can be moved from because the handler after this one ignores its
            // arguments.
            AllSignInWeekTable = std::make_shared<Game::AllSignInWeekTable>(std::move(reply));
        },
        [callback = std::move(callback)](auto, auto) {
            if (callback) callback();
        });
}

// Works like the table query above: a failure keeps the records already held and still runs the
// callback.
void SignInManager::QueryAllSignInWeekRecord(std::function<void()> callback) {
    ++QueryCount;
    Account.SendRequest<Game::AllSignInWeekRecord>(
        QueryAllSignInWeekRecordRoute, EmptyRequest{},
        [this](Game::AllSignInWeekRecord& reply) {
            AllSignInWeekRecord = std::make_shared<Game::AllSignInWeekRecord>(std::move(reply));
        },
        [callback = std::move(callback)](auto, auto) {
            if (callback) callback();
        });
}

// Applies the items but leaves AllSignInWeekRecord as it was; QueryAllSignInWeekRecord has to be
// called to see the claim in the held records.
void SignInManager::ReceiveSignInWeekReward(const std::string& staticId, ItemsCallback callback) {
    ++QueryCount;
    Account.SendRequest<CreateItemResult>(
        ReceiveSignInWeekRewardRoute, SignInWeekRequest{staticId},
        [this](CreateItemResult& reply) {
            if (Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(reply);
        },
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<CreateItemResult> reply) {
            if (callback) callback(error ? nullptr : reply);
        });
}

// Shared by the three GM calls below, each of which passes its own route and kind.
void SignInManager::SendGM(const char* route, SevenDaySignIn type, std::function<void()> callback) {
    ++QueryCount;
    SignInTypeRequest request;
    request.AID = SignInAccountID(Account);
    request.TableType = TypeName(type);
    Account.SendRequest<SignInRecord>(
        route, request,
        [this](SignInRecord& reply) {
            // Only the record inside the held data is replaced; the table and heldType_ stay. With
            // no data held the reply is dropped, and the callback still runs.
            if (SignInData) SignInData->SignInRecord = std::make_shared<SignInRecord>(reply);
        },
        [callback = std::move(callback)](auto, auto) {
            if (callback) callback();
        });
}

void SignInManager::GMResetRewardTime(std::function<void()> callback) {
    SendGM(GMResetRewardTimeRoute, SevenDaySignIn::NewAccount, std::move(callback));
}

void SignInManager::GMUpdateRewardTime(std::function<void()> callback) {
    SendGM(GMUpdateRewardTimeRoute, SevenDaySignIn::NewAccount, std::move(callback));
}

// Sent for the returning-player kind, unlike the two calls above, which are sent for the
// new-account kind.
void SignInManager::GMSetReturnTime(std::function<void()> callback) {
    SendGM(GMSetReturnTimeRoute, SevenDaySignIn::Return, std::move(callback));
}

// These lists name the reflected fields of the sign-in types, while the two request bodies above
// list theirs right after the class.
ENG_RECORD_DEFINE(SignRewardInfo, ENG_FIELD(Day), ENG_FIELD(ItemName_Lang), ENG_FIELD(IconName), ENG_FIELD(Color),
                  ENG_FIELD(TitleName_Lang), ENG_FIELD(SubTitleName_Lang), ENG_FIELD(ImageName), ENG_FIELD(DropIDs),
                  ENG_FIELD(ItemID), ENG_FIELD(Count))
ENG_RECORD_DEFINE(SignInTable, ENG_FIELD(Rewards))
ENG_RECORD_DEFINE(SignInRecord, ENG_FIELD(LastRewardTime), ENG_FIELD(RewardTimes), ENG_FIELD(ContinuousTimes),
                  ENG_FIELD(IsContinuSignIn), ENG_FIELD(LastLogin), ENG_FIELD(IsReturn))
ENG_RECORD_DEFINE(ReturnSignInDays, ENG_FIELD(Key), ENG_FIELD(Days))
ENG_RECORD_DEFINE(QueryAllSignInData, ENG_FIELD(SignInTable), ENG_FIELD(SignInRecord), ENG_FIELD(ReturnSignInDays))
ENG_RECORD_DEFINE(SignInDayData, ENG_FIELD(Day), ENG_FIELD(DropID), ENG_FIELD(ItemTitle), ENG_FIELD(ImagePath))
ENG_RECORD_DEFINE(SignInWeekData, ENG_FIELD(StaticID), ENG_FIELD(Title), ENG_FIELD(StartTime), ENG_FIELD(EndTime),
                  ENG_FIELD(AllSignInDayData))
ENG_RECORD_DEFINE(AllSignInWeekTable, ENG_FIELD(AllSignInWeekData))
ENG_RECORD_DEFINE(SignInWeekRecord, ENG_FIELD(AID), ENG_FIELD(StaticID), ENG_FIELD(LastRewardTime),
                  ENG_FIELD(RewardTimes), ENG_FIELD(ContinuousTimes), ENG_FIELD(IsContinuSignIn), ENG_FIELD(LastLogin),
                  ENG_FIELD(IsReturn))
ENG_RECORD_DEFINE(AllSignInWeekRecord, ENG_FIELD(AllSignInRecord))

} // namespace Game
