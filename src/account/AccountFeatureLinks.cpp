/*
 * Passes account events on to the feature managers reached through the account model, and reads
 * battle point and battle pass records back from them. A login reply sets a few values and then
 * sends the queries that fill those managers; currency and level changes become quest progress and
 * further queries. Nothing is stored here, so what the readers return depends on what the managers
 * hold at that moment.
 */
#include "account/AccountFeatureLinks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountKeys.h"
#include "account/model/AccountManager.h"
#include "activities/CostGoldRewardManager.h"
#include "content/PublicVariableStaticData.h"
#include "core/VersionControlManager.h"
#include "events/NewAccountCostGoldRewardManager.h"
#include "events/SignInManager.h"
#include "guilds/GuildBossManager.h"
#include "guilds/GuildBossPanel.h"
#include "items/ItemManager.h"
#include "items/data/RecoverItemData.h"
#include "net/json/JsonReply.h"
#include "pets/PetManager.h"
#include "quests/QuestManager.h"
#include "quests/data/BattlePassData.h"
#include "roles/RoleManager.h"
#include "shops/CustomStoreManager.h"
#include "social/BannerManager.h"

namespace Game {

void AccountFeatureLinks::LoginApplied(AccountManager& model, const JsonReply& body) {
    // Read as 64 bits and clamped before the cast, so an oversized count is capped instead of
    // wrapping: 3000000000 becomes 2147483647 and -5 becomes 0. A missing or non-integer value
    // leaves the earlier count as it was.
    if (const auto it = body.Member(AccountKeys::ResetCountKey); it && it->is_number_integer())
        PetManager::ResetCount =
            static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), 0, std::numeric_limits<int>::max()));
    // Without the key the earlier tip stays; it is not cleared.
    if (body.Contains(AccountKeys::LobbyShopTipKey))
        model.CustomStoreManager->LobbyShopTip = AccountManager::ReplyText(body, AccountKeys::LobbyShopTipKey);

    // Follow-up queries, sent without waiting for each other; the login's callback does not wait for them either.
    if (model.VersionControlManager->IsVersionActive(VersionControlManager::ReturnSignInReward))
        model.SignInManager->SaveReturnLastSignInTime();
    // The account's Info must be in place before this runs, as it is read here without a null
    // check; an account with no guild skips both guild calls.
    if (!model.AccountData->Info->Guild.empty()) {
        model.GuildBossManager->QueryGuildBossDatas();
        GuildBossPanel::SetNextQueryTime();
    }
    model.ItemManager->QueryRecoverItem(PublicVariableStaticData::BPStaticID());
    model.QuestManager->QuerryBattlePassData();
    model.QuestManager->QuerryBattlePassBuyRecord();
    model.BannerManager->QueryBannerTable();
}

void AccountFeatureLinks::ItemsReplaced(AccountManager& model, const std::vector<std::shared_ptr<ItemData>>& items) {
    model.ItemManager->InitItemsMap(items);
}

void AccountFeatureLinks::CurrencyChanged(AccountManager& model, Currency currency, int amount) {
    // Widened before taking the absolute value, because the lowest int has no positive int
    // counterpart: -2147483648 gives 2147483648.
    const long long size = std::llabs(static_cast<long long>(amount));
    switch (currency) {
    case Currency::Money:
        // The sign picks the quest type and the size is passed without it: -300 reports 300 under
        // CostMoney, 300 reports 300 under GetMoney. A zero change counts as a cost of 0.
        model.QuestManager->ProcessQuestProgress(
            amount <= 0 ? QuestManager::QuestType::CostMoney : QuestManager::QuestType::GetMoney, size);
        return;
    case Currency::Gold:
        model.QuestManager->ProcessQuestProgress(
            amount <= 0 ? QuestManager::QuestType::CostGold : QuestManager::QuestType::GetGold, size);
        // Strictly below zero, unlike the quest test above, so a zero change sends no reward
        // query. The two version checks are independent, and one spend can refresh both records.
        if (amount < 0) {
            if (model.VersionControlManager->IsVersionActive(VersionControlManager::CostGoldReward))
                model.CostGoldRewardManager->QueryRecord(true);
            if (model.VersionControlManager->IsVersionActive(VersionControlManager::CostGoldReward_NewAccount))
                model.NewAccountCostGoldRewardManager->QueryRecord(true);
        }
        return;
    case Currency::Energy:
        // Energy gained advances no quest; only spending is reported.
        if (amount < 0) model.QuestManager->ProcessQuestProgress(QuestManager::QuestType::CostEnergy, size);
        return;
    }
}

void AccountFeatureLinks::LevelRose(AccountManager& model) {
    model.RoleManager->QueryAllRole();
    model.CustomStoreManager->RefreshTriggerList("", "", "");
}

std::shared_ptr<RecoverItemData> AccountFeatureLinks::BattlePoints(AccountManager& model) {
    const auto& records = model.ItemManager->RecoverItemMap_byID;
    const auto it = records.find(PublicVariableStaticData::BPStaticID());
    // Looked up under the same id that LoginApplied queries; null as long as the map has no entry
    // for it, so callers must check.
    return it == records.end() ? nullptr : it->second;
}

std::shared_ptr<BattlePassData> AccountFeatureLinks::BattlePass(AccountManager& model) {
    return model.QuestManager->BattlePassData;
}

std::shared_ptr<BattlePassBuyRecord> AccountFeatureLinks::BattlePassPurchase(AccountManager& model) {
    // A model without a quest manager gives null here instead of a crash.
    return model.QuestManager ? model.QuestManager->BattlePassBuyRecord : nullptr;
}

} // namespace Game
