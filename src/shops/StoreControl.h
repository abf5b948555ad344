#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

class AccountManager;
class CustomStoreProduct;
class ItemData;
class NewStoreStaticData;
class StoreManager;

// The shop's purchase rules on the client object, added once when the client object initializes: the local
// checks turned into one message box per failure, and the purchase of a box product (a summon or a treasure box)
// that ends in the summon show. It holds no state of its own.
class StoreControl : public eng::Component {
public:
    // The account model the rules read and buy through; none: the client object's.
    AccountManager* AccountModel = nullptr;
    // Set by a box purchase when the server answers that the rating prompt is due; the summon show asks for the
    // rating when it closes and clears it.
    static inline bool ShowComment = false;

    // The client object's rules; without a client object, the first in the scene.
    static StoreControl* Instance();
    // Opens a screen registered under the name on the main canvas; inShown (may be empty) then runs with it (the
    // caller fills it there, or its own code does when it shows). A missing canvas or screen is logged.
    static void ShowRegistered(const char* inName, std::function<void(eng::Component*)> inShown = {});

    // Checks the product's next price against the account (StoreManager::CheckBuyCost); when the player is short,
    // shows the error's message box and answers false.
    bool CheckBuyCost(const std::string& inStoreID);
    // A gift-store product: its price in premium currency ("50") when priced in Diamond, else in money ("1").
    bool CheckBuyCost(const CustomStoreProduct& inProduct);
    // Checks the product's items against the account (skins need their role and must not be owned yet). A
    // missing row answers false without a box.
    bool CheckBuyCondition(const std::string& inStoreID);
    // A gift-store product: the items of its gift's lines, in order.
    bool CheckBuyCondition(const CustomStoreProduct& inProduct);
    // The message box of an error id (OK or confirmation); ids without a box show nothing. `inItemName` leads the
    // text of the missing-item box.
    void ShowMsgBox(const std::string& inErrorID, const std::string& inItemName);

    // Buys a box product and opens the summon show with what it gave. A banked free use or a held ticket skips
    // the cost check. With switch "49" on, a role of more than one star among the items asks whether the rating
    // prompt is due (once per purchase).
    void BuyBoxItem(const std::string& inStoreID, bool IsOpenByStore);
    // The store screen's box purchase: as BuyBoxItem without the rating question, under the unnamed connecting
    // overlay; the show opens at the end of the frame and `onDone` runs after it. `onDone` also runs when the
    // product is missing or cannot be paid, not when a condition or the purchase itself fails.
    void BuyBoxItemForStore(const std::string& inStoreID, bool IsOpenByStore, std::function<void()> onDone);

    std::string_view TypeName() const override { return "StoreControl"; }
    bool WantsUpdate() const override { return false; }

private:
    enum class BoxPurchase { Direct, FromStore };
    AccountManager* Model() const;
    StoreManager* Store() const;
    bool HasBankedFreeUse(const std::string& inStoreID) const;
    bool HoldsTicket(const NewStoreStaticData& inRow) const;
    bool ConditionHolds(const std::vector<std::string>& inItemIDs);
    void AskForRatingPrompt(const std::vector<std::shared_ptr<ItemData>>& inItems) const;
    void BuyBox(const std::string& inStoreID, bool IsOpenByStore, BoxPurchase kind, std::function<void()> onDone);
};
ENG_REGISTER_COMPONENT(StoreControl)

} // namespace Game
