#pragma once

#include "account/model/AccountModelLinks.h"

namespace Game {

// The account model's links to the feature managers of the shipped client (wired above the features, so that the
// account folder names none of them): the login reply's manager members and follow-up queries, the item indexes,
// quest progress and the spending-reward records on currency changes, the role list and gift-store triggers on a
// level-up, the battle-point and battle-pass records and the battle-pass purchase; of the item managers' changes, the
// gift-store triggers, the skill materials, the pet bonuses, the star points and the exchange quests; the activity
// queries after a login.
class AccountFeatureLinks final : public AccountModelLinks {
public:
    void LoginApplied(AccountManager& model, const JsonReply& reply) override;
    void ItemsReplaced(AccountManager& model, const std::vector<std::shared_ptr<ItemData>>& items) override;
    void CurrencyChanged(AccountManager& model, Currency currency, int amount) override;
    void LevelRose(AccountManager& model) override;
    std::shared_ptr<RecoverItemData> BattlePoints(AccountManager& model) override;
    std::shared_ptr<BattlePassData> BattlePass(AccountManager& model) override;
    std::shared_ptr<BattlePassBuyRecord> BattlePassPurchase(AccountManager& model) override;
    void ItemsChanged(AccountManager& model, const std::string& storeId) override;
    void ItemReplaced(AccountManager& model, const std::shared_ptr<ItemData>& item) override;
    void PetAdded(AccountManager& model) override;
    std::shared_ptr<StarInfo> Star(AccountManager& model) override;
    void ItemsExchanged(AccountManager& model, int kind, int count) override;
    void RewardReceived(AccountManager& model, const CreateItemResult& result) override;
    void QueryActivitySettings(AccountManager& model) override;
    void QueryFirstFailGame(AccountManager& model) override;
};

// Installs these links as the account model's (AccountModelLinks::Install): core's install, before the first login.
void InstallAccountFeatureLinks();

} // namespace Game
