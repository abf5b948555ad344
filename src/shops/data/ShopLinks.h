#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class GameObject;
}

namespace Game {

class AccountManager;
class NewStoreStaticData;

// What the other folders ask of the shop managers and the shop's screens: a product row shown in a cell of their own
// lists, a reset of a store's drops, the gift store's offers after a lucky-cat play, and the closing of the gift
// purchase box and of the summon show by the lobby's top bar. A client service (ClientServices); InstallShops
// installs the shop managers' and screens' answer. Main thread only.
class ShopLinks {
public:
    static constexpr std::string_view ServiceName = "ShopLinks";
    class Default;

    virtual ~ShopLinks() = default;

    // The product cell on that object shows the row and calls onBuyEnd after each purchase; false when the object
    // holds no product cell.
    virtual bool SetProductCell(eng::GameObject& cell, std::shared_ptr<NewStoreStaticData> row,
                                std::function<void()> onBuyEnd) = 0;
    // Asks a reset of the drops of a store type; done gets whether it succeeded. False, with nothing sent and done
    // never called, when the model has no store manager.
    virtual bool ResetDrops(AccountManager& account, int storeType, std::function<void(bool)> done) = 0;
    // Files the gift store's offers again after a lucky-cat play at that step.
    virtual void RefreshLuckyCatOffers(AccountManager& account, const std::string& luckyCatStep) = 0;
    // Hides the gift store's purchase box where it shows (the main or the top canvas).
    virtual void HideGiftPurchase() = 0;
    // The summon show on that object closes as its own skip does (a first call skips the show, the next one closes
    // it); false when the object holds no summon show.
    virtual bool CloseSummonShow(eng::GameObject& object) = 0;
};

// No shops: no product cell, no reset, no offers, no purchase box or summon show.
class ShopLinks::Default final : public ShopLinks {
public:
    bool SetProductCell(eng::GameObject&, std::shared_ptr<NewStoreStaticData>, std::function<void()>) override {
        return false;
    }
    bool ResetDrops(AccountManager&, int, std::function<void(bool)>) override { return false; }
    void RefreshLuckyCatOffers(AccountManager&, const std::string&) override {}
    void HideGiftPurchase() override {}
    bool CloseSummonShow(eng::GameObject&) override { return false; }
};

} // namespace Game
