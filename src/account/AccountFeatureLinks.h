#pragma once

#include "account/model/AccountModelLinks.h"

namespace Game {

// The account model's links to the feature managers of the shipped client: the login reply's manager members and
// follow-up queries, the item indexes, quest progress and the spending-reward records on currency changes, the role
// list and gift-store triggers on a level-up, the battle-point and battle-pass records and the battle-pass purchase.
class AccountFeatureLinks final : public AccountModelLinks {
public:
    void LoginApplied(AccountManager& model, const JsonReply& reply) override;
    void ItemsReplaced(AccountManager& model, const std::vector<std::shared_ptr<ItemData>>& items) override;
    void CurrencyChanged(AccountManager& model, Currency currency, int amount) override;
    void LevelRose(AccountManager& model) override;
    std::shared_ptr<RecoverItemData> BattlePoints(AccountManager& model) override;
    std::shared_ptr<BattlePassData> BattlePass(AccountManager& model) override;
    std::shared_ptr<BattlePassBuyRecord> BattlePassPurchase(AccountManager& model) override;
};

} // namespace Game
