#include "events/SignInManager.h"

#include <utility>

#include "account/AccountManager.h"
#include "activities/ActivityManager.h"
#include "core/TimeHelper.h"
#include "net/http/WWWError.h"

namespace Game {

// The body of the seven-day routes ("AID" comes from the request layer).
class SignInTypeRequest {
public:
    std::string TableType;
};
ENG_RECORD(SignInTypeRequest, ENG_FIELD(TableType))

bool SignInRecord::IsRewardedToday() const {
    return SignInManager::IsTheSameDay(LastRewardTime, TimeHelper::NowTime());
}

const char* SignInManager::TypeName(SevenDaySignIn type) {
    switch (type) {
    case SevenDaySignIn::Activity:
        return "Activity";
    case SevenDaySignIn::Return:
        return "Return";
    case SevenDaySignIn::NewAccount:
        break;
    }
    return "NewAccount";
}

bool SignInManager::IsTheSameDay(eng::DateTime time, eng::DateTime now) {
    if (time == eng::DateTime::MinValue) return false;
    const int shift = ActivityManager::TimeShift;
    return TimeHelper::GetDays(time.AddHours(shift)) == TimeHelper::GetDays(now.AddHours(shift));
}

bool SignInManager::IsAllComplate() const {
    return !SignInData || !SignInData->SignInRecord || SignInData->SignInRecord->RewardTimes > 6;
}

void SignInManager::QuerySignInData(SevenDaySignIn type, std::function<void()> callback, bool force) {
    // The held data must also be of the kind asked: the returning-player save replaces it without selecting.
    const bool cached = type == SelectType && SignInData && heldType_ == type && SignInData->SignInRecord &&
                        SignInData->SignInRecord->IsRewardedToday();
    if (cached && !force) {
        if (callback) callback();
        return;
    }
    SelectType = type;
    ++QueryCount;
    SignInTypeRequest request;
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
    request.TableType = TypeName(SevenDaySignIn::Return);
    Account.SendRequest<QueryAllSignInData>(
        SaveReturnSignInDataRoute, request, {},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                               std::shared_ptr<QueryAllSignInData> reply) {
            if (!error && reply) {
                auto held = std::make_shared<QueryAllSignInData>();
                held->SignInRecord = reply->SignInRecord;
                SignInData = std::move(held);
                heldType_ = SevenDaySignIn::Return;
            }
            if (callback) callback();
        });
}

ENG_RECORD_DEFINE(SignRewardInfo, ENG_FIELD(Day), ENG_FIELD(ItemID), ENG_FIELD(Count))
ENG_RECORD_DEFINE(SignInTable, ENG_FIELD(Rewards))
ENG_RECORD_DEFINE(SignInRecord, ENG_FIELD(LastRewardTime), ENG_FIELD(RewardTimes), ENG_FIELD(ContinuousTimes),
                  ENG_FIELD(IsContinuSignIn), ENG_FIELD(IsReturn))
ENG_RECORD_DEFINE(QueryAllSignInData, ENG_FIELD(SignInTable), ENG_FIELD(SignInRecord))

} // namespace Game
