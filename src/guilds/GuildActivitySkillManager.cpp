/*
 * Reads and raises the account's guild activity skill levels and keeps the points balance in step.
 * Both requests store the server's reply in AccountData, and QueryData then serves that record
 * without a request until it is forced. AddSkill also takes the price off the same points item
 * that Points counts. A failure is logged and reaches the caller only as a null record.
 */
#include "guilds/GuildActivitySkillManager.h"

#include "account/data/AccountData.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "engine/base/Log.h"
#include "guilds/data/GuildActivityQuestSkillData.h"
#include "guilds/data/GuildActivityQuestSkillStaticData.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWError.h"

namespace Game {

class GuildActivitySkillRequest {
public:
    std::string Skill;
};
ENG_RECORD(GuildActivitySkillRequest, ENG_FIELD(Skill))

namespace {

using SkillPtr = std::shared_ptr<GuildActivityQuestSkillData>;

void LogFailure(const char* route, const std::shared_ptr<WWWError>& error) {
    if (error) eng::log::Error("{}: {}", route, error->Message);
}

} // namespace

int GuildActivitySkillManager::Points() const {
    if (!Account.ItemManager) return 0;
    const auto item = Account.ItemManager->GetItemByID(ItemStaticData::GuildContributionPoint);
    return item ? item->Count : 0;
}

void GuildActivitySkillManager::QueryData(bool isForceUpdate, Callback callback) {
    if (!isForceUpdate && Account.AccountData && Account.AccountData->GuildActivityQuestSkillData) {
        if (callback) callback(Account.AccountData->GuildActivityQuestSkillData);
        return;
    }
    Account.SendRequest<GuildActivityQuestSkillData>(
        QueryDataRoute, EmptyRequest{}, {},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error, SkillPtr reply) {
            LogFailure(QueryDataRoute, error);
            // Stored before the callback, so a caller that reads AccountData there finds the new
            // record. A null reply without an error leaves the old one in place.
            if (!error && reply && Account.AccountData) Account.AccountData->GuildActivityQuestSkillData = reply;
            if (callback) callback(error ? nullptr : reply);
        });
}

void GuildActivitySkillManager::AddSkill(const std::string& skillId, Callback callback) {
    // skillId is captured by value because the handler needs it when the caller's string may be
    // gone.
    Account.SendRequest<GuildActivityQuestSkillData>(
        AddSkillRoute, GuildActivitySkillRequest{skillId}, {},
        [this, skillId, callback = std::move(callback)](std::shared_ptr<WWWError> error, SkillPtr reply) {
            LogFailure(AddSkillRoute, error);
            if (error || !reply) {
                if (callback) callback(nullptr);
                return;
            }
            if (Account.AccountData) Account.AccountData->GuildActivityQuestSkillData = reply;
            // The points the server took for the new level; nothing when the reply lacks the skill or the level
            // has no cost row.
            const auto level = reply->SkillLv.find(skillId);
            // The reply holds the level after the purchase, and the row is picked by level alone:
            // a skill raised from 3 to 4 is charged the Cost of row 4.
            const auto cost = level == reply->SkillLv.end()
                                  ? nullptr
                                  : GuildActivityQuestSkillLevelStaticData::GetStaticData(level->second);
            const auto points = Account.ItemManager
                                    ? Account.ItemManager->GetItemByID(ItemStaticData::GuildContributionPoint)
                                    : nullptr;
            // Comes before the callback, so a balance read there is read after the charge.
            if (cost && points) Account.ItemManager->CostItem(points->UID(), cost->Cost);
            if (callback) callback(reply);
        });
}

} // namespace Game
