#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Game {

class AccountManager;
class BattlePassBuyRecord;
class BattlePassData;
class CreateItemResult;
class ItemData;
class JsonReply;
class RecoverItemData;
class StarInfo;

// What the account model tells the feature managers and reads of them, as one narrow port: the model knows no
// manager, so its local rules and its login reply reach them through the links core's install sets (once per
// process). The item managers, whose folder sits below those of the other managers, tell them of item changes
// through the same links. Without links every call does nothing and every read
// answers none, which is what a model without managers can do. Main thread only.
class AccountModelLinks {
public:
    enum class Currency { Money, Gold, Energy };

    virtual ~AccountModelLinks() = default;

    // The login reply has replaced the account record: the reply's members that belong to feature managers are
    // applied, then the follow-up queries leave, in their fixed order.
    virtual void LoginApplied(AccountManager& model, const JsonReply& reply);
    // The account's item list was replaced or cleaned: the item indexes are rebuilt from it.
    virtual void ItemsReplaced(AccountManager& model, const std::vector<std::shared_ptr<ItemData>>& items);
    // A currency changed by `amount` through the model's local rules (negative: spent).
    virtual void CurrencyChanged(AccountManager& model, Currency currency, int amount);
    // The account level rose through the model's local experience rule.
    virtual void LevelRose(AccountManager& model);
    // The account's battle-point record (the recover item of "BPStaticID"), none while it is not known.
    virtual std::shared_ptr<RecoverItemData> BattlePoints(AccountManager& model);
    // The account's battle-pass record, none while it is not known.
    virtual std::shared_ptr<BattlePassData> BattlePass(AccountManager& model);
    // The account's battle-pass purchase record (the membership the battle's continuous fight needs), none while it
    // is not known.
    virtual std::shared_ptr<BattlePassBuyRecord> BattlePassPurchase(AccountManager& model);

    // The account's items changed (a reward, a cost, a replaced item); storeId names the store of a reward bought
    // there (else empty): the gift-store triggers are refreshed.
    virtual void ItemsChanged(AccountManager& model, const std::string& storeId);
    // An owned item was replaced by the server's copy: the skill materials follow it.
    virtual void ItemReplaced(AccountManager& model, const std::shared_ptr<ItemData>& item);
    // A pet joined the account: the account record's pet bonuses are worked out again.
    virtual void PetAdded(AccountManager& model);
    // The account's star record (the star points item is added to it), none while it is not known.
    virtual std::shared_ptr<StarInfo> Star(AccountManager& model);
    // After a login: the activity schedule is asked for ("ActivityHandler.QueryAcivitySettings"), kept for the
    // activity screens.
    virtual void QueryActivitySettings(AccountManager& model);
    // After a login: the first-failed-game record, then, unless the last record said that reward was given, its
    // reward table (kept for the defeat screen's popup).
    virtual void QueryFirstFailGame(AccountManager& model);
    // count exchanges of the item exchange were made: quest progress of the exchange, and of its kind (kind 0:
    // none).
    virtual void ItemsExchanged(AccountManager& model, int kind, int count);
    // A reward reply of an account folder's manager (the invite reward): its items are applied to the account.
    virtual void RewardReceived(AccountManager& model, const CreateItemResult& result);

    // The links in use: the installed ones, else the defaults above.
    static AccountModelLinks& Current();
    // Installs the links for the process (the account folder's Install).
    static void Install(std::shared_ptr<AccountModelLinks> links);
};

} // namespace Game
