#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A shop row of "StaticData/NewStore", as far as the account record prices it and the item sources read it. The
// price steps by purchase number land with the shops.
class NewStoreStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/NewStore";

    // Shop kinds (the Type column); the kinds read so far.
    enum class EStoreType {
        PreBattle = 1,
        SellEnergy = 2,
        DiamondShop = 3,
        Summon = 4,
        PaidDiamondSummon = 5,
        Rename = 6
    };

    std::string ID;
    int Type = 0;
    // Text key of the product's name.
    std::string Name;
    std::string ItemIDs;
    std::string FreeDiamodItemIDs;
    // Units of each listed item one purchase gives (the energy product: the energy it gives).
    int Count = 0;
    // What the product costs: "1" money, "50" premium currency, any other id that item; empty: no price.
    std::string PriceItemID;
    int Price = 0;
    // Minutes that earn one free use; above 0 makes a free product.
    int FreeInterval = 0;
    // The ticket item: owning it takes one purchase without paying.
    std::string FreeExchangeItemID;
    // In summon rows the number of draws, "1" or "10".
    std::string Value;
    // The id of the activity whose shop sells the row; empty for none.
    std::string Activity;

    // The price of the given purchase number (1 for the first purchase).
    int GetPrice(int) const { return Price; }
    EStoreType EType() const { return static_cast<EStoreType>(Type); }
    // The id of the product's item: the first entry of ItemIDs (empty without one).
    std::string FirstItemID() const;
    // A self-choice ticket shop: Type 23 to 29 or 51 to 150.
    bool IsSelfChoseType() const { return (Type >= 23 && Type <= 29) || (Type >= 51 && Type <= 150); }
    // A summon row (normal, paid-currency, friend or limited summons).
    bool IsSummonType() const;
    // A summon row of ten draws.
    bool IsSummonTenType() const;
    // The two id columns split at "-" (an empty column gives one empty entry), split once and kept.
    const std::vector<std::string>& ItemIDList() const;
    const std::vector<std::string>& FreeDiamodItemIDList() const;

    // Rows with an empty id are skipped; a later row of the same id replaces the earlier one.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<NewStoreStaticData> GetStaticData(std::string_view id);
    // Every row, in table order.
    static const std::vector<std::shared_ptr<NewStoreStaticData>>& StaticDataList();
    // The rows of the kind in table order, or null when there are none.
    static const std::vector<std::shared_ptr<NewStoreStaticData>>* GetStaticDataList(EStoreType kind);
    // The first row of the shop kind whose product item is the given item, or null.
    static std::shared_ptr<NewStoreStaticData> GetStaticData(EStoreType kind, std::string_view itemId);
    // The energy product: the last row of the energy shop that is not a free product; none without one.
    static std::shared_ptr<NewStoreStaticData> BuyEnergyStoreStaticData();
    // The rename product: the first row of the rename shop; none without one.
    static std::shared_ptr<NewStoreStaticData> ChangeNameStoreStaticData();

private:
    mutable std::optional<std::vector<std::string>> itemIds_;
    mutable std::optional<std::vector<std::string>> freeDiamondItemIds_;
};

ENG_RECORD_DECLARE(NewStoreStaticData)

} // namespace Game
