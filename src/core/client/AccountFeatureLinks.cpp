/*
 * Carries what happens in the account model (logins, currency and item changes, level rises) to
 * the feature managers, and hands some of their records back. Each method gets the model as an
 * argument and reaches the managers through it, so the links keep no state of their own and work
 * with whichever model calls them. The login's pet reset count and the guild boss query time are
 * kept outside the model, in PetManager and GuildBossPanel. InstallAccountFeatureLinks hands a
 * single shared instance to AccountModelLinks.
 */
#include "core/client/AccountFeatureLinks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountKeys.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/BusinessActivityManager.h"
#include "activities/CostGoldRewardManager.h"
#include "content/PublicVariableStaticData.h"
#include "core/VersionControlManager.h"
#include "events/NewAccountCostGoldRewardManager.h"
#include "events/SignInManager.h"
#include "guilds/GuildBossManager.h"
#include "guilds/ui/GuildBossPanel.h"
#include "items/ItemManager.h"
#include "items/data/RecoverItemData.h"
#include "net/http/HttpManager.h"
#include "net/http/WWWError.h"
#include "net/json/JsonReply.h"
#include "pets/AccountBuffManager.h"
#include "pets/PetFateManager.h"
#include "pets/PetManager.h"
#include "pets/data/PetFateData.h"
#include "quests/QuestManager.h"
#include "quests/data/BattlePassData.h"
#include "roles/RoleManager.h"
#include "roles/SkillManager.h"
#include "roles/StarManager.h"
#include "roles/data/StarInfo.h"
#include "shops/CustomStoreManager.h"
#include "social/BannerManager.h"

namespace Game {

void AccountFeatureLinks::LoginApplied(AccountManager& model, const JsonReply& body) {
    // A missing or non-integer member leaves the count of an earlier login in place. The number is
    // read as 64 bits and clamped before the cast, so -3 becomes 0 and 5000000000 becomes
    // 2147483647 instead of wrapping.
    if (const auto it = body.Member(AccountKeys::ResetCountKey); it && it->is_number_integer())
        PetManager::ResetCount =
            static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), 0, std::numeric_limits<int>::max()));
    if (body.Contains(AccountKeys::LobbyShopTipKey))
        model.CustomStoreManager->LobbyShopTip = AccountManager::ReplyText(body, AccountKeys::LobbyShopTipKey);

    // Follow-up queries, sent without waiting for each other; the login's callback does not wait for them either.
    if (model.VersionControlManager->IsVersionActive(VersionControlManager::ReturnSignInReward))
        model.SignInManager->SaveReturnLastSignInTime();
    // An account whose Guild text is empty has no guild boss data to ask for, so neither the query
    // nor the panel's next query time is touched.
    if (!model.AccountData->Info->Guild.empty()) {
        model.GuildBossManager->QueryGuildBossDatas();
        GuildBossPanel::SetNextQueryTime();
    }
    // Asks for the same static id under which BattlePoints later looks up its record.
    model.ItemManager->QueryRecoverItem(PublicVariableStaticData::BPStaticID());
    model.QuestManager->QuerryBattlePassData();
    model.QuestManager->QuerryBattlePassBuyRecord();
    model.BannerManager->QueryBannerTable();
}

void AccountFeatureLinks::ItemsReplaced(AccountManager& model, const std::vector<std::shared_ptr<ItemData>>& items) {
    model.ItemManager->InitItemsMap(items);
}

void AccountFeatureLinks::CurrencyChanged(AccountManager& model, Currency currency, int amount) {
    // Widened before the sign is dropped: the magnitude of the smallest int, 2147483648, does not
    // fit an int.
    const long long size = std::llabs(static_cast<long long>(amount));
    switch (currency) {
    // The sign picks the quest and the size goes along without it: -50 reports CostMoney with 50,
    // and 50 reports GetMoney with 50. Zero falls on the cost side with size 0.
    case Currency::Money:
        model.QuestManager->ProcessQuestProgress(
            amount <= 0 ? QuestManager::QuestType::CostMoney : QuestManager::QuestType::GetMoney, size);
        return;
    case Currency::Gold:
        model.QuestManager->ProcessQuestProgress(
            amount <= 0 ? QuestManager::QuestType::CostGold : QuestManager::QuestType::GetGold, size);
        // Stricter than the quest test above: a change of zero reports quest progress but asks for
        // no spending record. The two switches are independent, so one spending can send both
        // queries.
        if (amount < 0) {
            if (model.VersionControlManager->IsVersionActive(VersionControlManager::CostGoldReward))
                model.CostGoldRewardManager->QueryRecord(true);
            if (model.VersionControlManager->IsVersionActive(VersionControlManager::CostGoldReward_NewAccount))
                model.NewAccountCostGoldRewardManager->QueryRecord(true);
        }
        return;
    case Currency::Energy:
        // Energy gained reports nothing; energy spent counts for a quest.
        if (amount < 0) model.QuestManager->ProcessQuestProgress(QuestManager::QuestType::CostEnergy, size);
        return;
    }
}

void AccountFeatureLinks::LevelRose(AccountManager& model) {
    model.RoleManager->QueryAllRole();
    model.CustomStoreManager->RefreshTriggerList("", "", "");
}

// Gives null as long as the item manager holds no record under the battle-point id, so callers
// must test the result.
std::shared_ptr<RecoverItemData> AccountFeatureLinks::BattlePoints(AccountManager& model) {
    const auto& records = model.ItemManager->RecoverItemMap_byID;
    const auto it = records.find(PublicVariableStaticData::BPStaticID());
    return it == records.end() ? nullptr : it->second;
}

std::shared_ptr<BattlePassData> AccountFeatureLinks::BattlePass(AccountManager& model) {
    return model.QuestManager->BattlePassData;
}

void AccountFeatureLinks::ItemsChanged(AccountManager& model, const std::string& storeId) {
    model.CustomStoreManager->RefreshTriggerList(storeId, "", "");
}

void AccountFeatureLinks::ItemReplaced(AccountManager& model, const std::shared_ptr<ItemData>& item) {
    model.SkillManager->UpdateMaterialItem(item);
}

// The pet bonus is worked out anew from the fate data and assigned, not added, so repeated calls
// do not pile it up. The local pointer keeps the fate data alive while PetAddMaxHP reads it
// through a raw pointer.
void AccountFeatureLinks::PetAdded(AccountManager& model) {
    const auto fate = model.PetFateManager->GetPetFateData(true);
    model.AccountData->Info->PetAddMaxEnergy = model.AccountBuffManager->PetAddMaxHP(fate.get());
}

std::shared_ptr<StarInfo> AccountFeatureLinks::Star(AccountManager& model) {
    return model.StarManager->StarInfo();
}

// Progress goes first to kind 0, which takes exchanges of every kind, and then to the kind itself:
// kind 3 with count 2 reports (0, 2) and (3, 2). The test below keeps an exchange of kind 0 from
// counting twice.
void AccountFeatureLinks::ItemsExchanged(AccountManager& model, int kind, int count) {
    model.QuestManager->ProcessQuestProgress(QuestManager::QuestType::ItemExchange, 0, count);
    if (kind != 0) model.QuestManager->ProcessQuestProgress(QuestManager::QuestType::ItemExchange, kind, count);
}

void AccountFeatureLinks::RewardReceived(AccountManager& model, const CreateItemResult& result) {
    if (model.ItemManager) model.ItemManager->ProcessCreateItemResult(result);
}

void AccountFeatureLinks::QueryActivitySettings(AccountManager& model) {
    if (model.ActivityManager) {
        model.ActivityManager->QueryAcivitySettings({});
        return;
    }
    // Without the manager the query still leaves; its reply is not read.
    model.HttpManager->Request(ActivityManager::QueryAcivitySettingsRoute, nlohmann::ordered_json::object(),
                               [](std::shared_ptr<WWWError>, std::shared_ptr<nlohmann::ordered_json>) {});
}

// Without the manager nothing is sent, unlike QueryActivitySettings, which falls back to a bare
// request.
void AccountFeatureLinks::QueryFirstFailGame(AccountManager& model) {
    if (!model.BusinessActivityManager) return;
    model.BusinessActivityManager->QueryFirstFailGameRecord();
    // The flag is the one the last record reply set; this login's reply comes later.
    if (!BusinessActivityManager::FirstFailGameRecord)
        model.BusinessActivityManager->QueryFirstFailGameRewardTable(nullptr);
}

void InstallAccountFeatureLinks() {
    AccountModelLinks::Install(std::make_shared<AccountFeatureLinks>());
}

std::shared_ptr<BattlePassBuyRecord> AccountFeatureLinks::BattlePassPurchase(AccountManager& model) {
    return model.QuestManager ? model.QuestManager->BattlePassBuyRecord : nullptr;
}

} // namespace Game
