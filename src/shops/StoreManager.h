#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

namespace Game {

class AccountManager;
class ItemData;
class NewBuyStoreResult;
class NewStoreLimitSummonIconAndName;
class NewStoreStaticData;
class StoreBannerData;
class StoreBannerList;

// The shop manager: mirrors the account's purchase state, sends the shop requests of "NewStoreHandler" (the gift
// store's are CustomStoreManager's), applies their replies to the account model and answers the local checks. The
// server decides every purchase; a failed or empty reply changes nothing and answers false or null.
class StoreManager {
public:
    static constexpr const char* QueryStoreProductsRoute = "NewStoreHandler.QueryStoreProducts";
    static constexpr const char* BuyItemRoute = "NewStoreHandler.BuyItem";
    static constexpr const char* ConfirmSummonRoute = "NewStoreHandler.ConfirmSummon";
    static constexpr const char* ReSummonRoute = "NewStoreHandler.ReSummon";
    static constexpr const char* ResetDropByTypeRoute = "NewStoreHandler.ResetDropByType";
    // The route ends with a dot, as the server registers it.
    static constexpr const char* ShowCommentRoute = "NewStoreHandler.ShowComment.";
    static constexpr const char* BuyMonyUseGoldRoute = "NewStoreHandler.BuyMonyUseGold";
    static constexpr const char* QueryNowStoreBuannerRoute = "NewStoreHandler.QueryNowStoreBuanner";
    static constexpr const char* QueryLimitSummonIconAndNameRoute = "NewStoreHandler.QueryLimitSummonIconAndName";
    static constexpr const char* StoreIDKey = "StoreID";
    static constexpr const char* TypeKey = "Type";
    static constexpr const char* CommentKey = "Comment";
    static constexpr const char* CostForGoldToMoneyKey = "Cost";
    // The item spent by a re-summon.
    static constexpr const char* ReSummonTicketItemID = "29";
    // Error ids of the shop (the server's and the local checks').
    static constexpr const char* ErrorNoFree = "ErrorNoFree";
    static constexpr const char* ErrorTimeLimit = "ErrorTimeLimit";
    static constexpr const char* ErrorData = "ErrorData";
    static constexpr const char* ErrorStaticData = "ErrorStaticData";
    static constexpr const char* ErrorMoneyNotEnough = "ErrorMoneyNotEnough";
    static constexpr const char* ErrorGoldNotEnough = "ErrorGoldNotEnough";
    static constexpr const char* ErrorSoulNotEnough = "ErrorSoulNotEnough";
    static constexpr const char* ErrorItemNotEnough = "ErrorItemNotEnough";
    static constexpr const char* ErrorPointsNotEnough = "ErrorPointsNotEnough";
    static constexpr const char* ErrorBuyLimit = "ErrorBuyLimit";
    static constexpr const char* ErrorItemCountLimit = "ErrorItemCountLimit";
    static constexpr const char* ErrorNotRefresh = "ErrorNotRefresh";
    static constexpr const char* ErrorMaxManualRefresh = "ErrorMaxManualRefresh";
    static constexpr const char* ErrorSendPetGift = "ErrorSendPetGift";
    static constexpr const char* ErrorBuyConditionNoRole = "ErrorBuyConditionNoRole";
    // With its trailing blank, as the text table keys it.
    static constexpr const char* ErrorBuyConditionExist = "ErrorBuyConditionExist ";
    static constexpr const char* ErrorNotNeedGoldToMoney = "ErrorNotNeedGoldToMoney";

    using ItemList = std::vector<std::shared_ptr<ItemData>>;
    // Whether the purchase succeeded, the items obtained and those of them the player already owned.
    using BuyCallback = std::function<void(bool, const ItemList&, const ItemList&)>;
    using ConfirmCallback = std::function<void(bool, const ItemList*)>;
    using BannerCallback = std::function<void(std::shared_ptr<std::vector<std::shared_ptr<StoreBannerData>>>)>;
    using IconAndNameCallback = std::function<void(std::shared_ptr<NewStoreLimitSummonIconAndName>)>;

    explicit StoreManager(AccountManager& inAccountManager);
    ~StoreManager();
    StoreManager(const StoreManager&) = delete;
    StoreManager& operator=(const StoreManager&) = delete;

    // ---- requests ----
    // True at once when the account holds its store records (AccountData.StoreProducts); else asks for them and
    // keeps the reply there.
    void QueryStoreProducts(std::function<void(bool)> inCallback);
    // Buys the product. Refused locally (false) without its row, or when the purchase is not free, the player
    // holds no ticket for it and cannot pay. A single purchase is applied at once; a ten-summon's items and record
    // wait for its confirmation, its cost is paid at once.
    void BuyItem(const std::string& inStoreID, BuyCallback inCallback);
    // Confirms a shown summon: a ten-summon's items, record and quest progress are applied from the reply; any
    // other product sends nothing. The callback gets the roles still to present (theNeedShowRole).
    void ConfirmSummon(const std::string& inStoreID, ConfirmCallback inCallback);
    // Draws a ten-summon again: spends one re-summon ticket; the items wait for the confirmation. Without a ticket
    // nothing is sent and the callback is not called.
    void ReSummon(const std::string& inStoreID, BuyCallback inCallback);
    // Resets a shop by hand: the reply replaces the store records and sets the premium-currency total.
    void ResetDropByType(int inStoreType, std::function<void(bool)> inCallback);
    // Reports whether the rating prompt was finished; the callback gets whether it is due.
    void ShowComment(bool inFinished, std::function<void(bool)> inCallback);
    // Changes premium currency into money.
    void BuyMonyUseGold(int inCost, std::function<void(bool)> inCallback);
    // The banners to show; answered from the cache for an hour after a query that brought any.
    void QueryNowStoreBuanner(BannerCallback inCallback);
    // The icon and name of a limited banner kind, asked once per kind.
    void QueryLimitSummonIconAndName(const std::string& inKind, IconAndNameCallback inCallback);

    // ---- applying replies (the request callbacks run these; the tests call them directly) ----
    // Puts a purchase reply into the account model. `inFree`: a free use was taken, so no price is paid;
    // `inPricePaid`: the item price consumed of an item-priced product. Returns the items the player already owned.
    ItemList ApplyBuyItem(const NewStoreStaticData& inRow, const NewBuyStoreResult& inResult, bool inFree,
                          int inPricePaid);
    void ApplyConfirmSummon(const NewStoreStaticData& inRow, const NewBuyStoreResult& inResult);

    // ---- local checks ----
    // Settles a purchase the server charged elsewhere: a money or premium-currency price takes the server's
    // balance; any other price item is consumed by the product's price.
    void StoreCost(const std::string& inStoreID, int inServerGold, int inServerMoney);
    // The empty text when the player can pay the product's next price, else the error id.
    std::string CheckBuyCost(const std::string& inStoreID) const;
    // The empty text when the player holds count of the price item (money, premium currency or an item).
    std::string CheckBuyCost(const std::string& inItemID, long long inCount) const;
    // None when the player may buy these items; else the error id (a skin of a role not owned, or owned already).
    std::optional<std::string> CheckBuyCondition(const std::vector<std::string>& inItemIDs) const;
    // Whether the account holds a free use of the product now (a record banking one, not at its free limit).
    bool IsFree(const NewStoreStaticData& inRow) const;
    // Whether a summon banner of the kind offers a free summon now: for "Friend" a banked free use of its single or
    // ten-summon, for the others a ticket of either.
    bool AnyFreeStoreSummon(const std::string& inKind) const;
    bool AnyFreeNormalSummon() const { return AnyFreeStoreSummon("Normal"); }
    bool AnyFreeFriendSummon() const { return AnyFreeStoreSummon("Friend"); }
    bool AnyFreeLimitSummon1() const { return AnyFreeStoreSummon("Limit"); }
    bool AllAnySummon() const { return AnyFreeNormalSummon() || AnyFreeFriendSummon() || AnyFreeLimitSummon1(); }
    // Appends each role item of a role the account does not own, once, to theNeedShowRole.
    void GetNewRole(const ItemList& inItems);
    // The obtained items the player owned before the reply: pets in the inventory and roles of the account.
    ItemList OwnedAsFragments(const ItemList& inItems) const;

    // The account model that owns this manager.
    AccountManager& Account;
    // The newly obtained roles still to present; the screen that presents them clears it.
    ItemList theNeedShowRole;
    // The banner cache and the time of its query.
    std::shared_ptr<StoreBannerList> BannerList;
    eng::DateTime LastQueryBannerTime = eng::DateTime::MinValue;
    std::map<std::string, std::shared_ptr<NewStoreLimitSummonIconAndName>> LimitSummonIconAndNameMap;

private:
    void ReportSummonProgress(const NewStoreStaticData& inRow);
};

} // namespace Game
