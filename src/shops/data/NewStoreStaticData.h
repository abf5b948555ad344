#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class ItemStaticData;
class NewStoreFirstBuyStaticData;

// One product of "StaticData/NewStore": shop goods, summons, energy, the rename card and the goods of the activity,
// guild and event shops. Columns map by name; ids and lists default to the empty text, numbers to 0.
class NewStoreStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/NewStore";

    // Shop types (the Type column). 23-29 and 51-150 are the self-choice ticket shops; 30-50 are not used.
    enum class EStoreType {
        PreBattle = 1,
        SellEnergy = 2,
        DiamondShop = 3,
        Summon = 4,
        PaidDiamondSummon = 5,
        Rename = 6,
        RoleExclusive = 7,
        CoinShop = 8,
        KingBattleShop = 9,
        LittleMary = 10,
        ArenaExchange = 11,
        ConquestExchange = 12,
        FriendSummon = 13,
        LimitedSummon1 = 14,
        LimitedSummon2 = 15,
        ValorExchange = 16,
        CoopShop = 17,
        ExpeditionShop = 18,
        TowerShop = 19,
        FashionShop = 20,
        LimitedSummon3 = 21,
        LimitedSummon4 = 22,
        SelfChoiceShop1 = 23,
        SelfChoiceShop7 = 29,
        SelfChoiceShop8 = 51,
        SelfChoiceShop107 = 150
    };

    std::string ID;
    int Type = 0;
    // Text key of the product's name.
    std::string NameKey;
    // Key of a "StaticData/NewStoreFirstBuy" row: items attached to the first purchase.
    std::string FirstBuyID;
    // '-'-separated item ids; the first is the product's item. Summon rows list drop ids here.
    std::string ItemIDs;
    std::string FreeDiamodItemIDs;
    std::string SpecialItemIDs;
    // Units of each listed item one purchase gives (the energy product: the energy it gives).
    int Count = 0;
    // With empty ItemIDs the server rolls the contents from this drop per account.
    std::string DropID;
    // What the product costs: "1" money, "50" premium currency, any other id that item; empty: no price.
    std::string PriceItemID;
    int Price = 0;
    // Key of a price-step group in "StaticData/StorePriceRefrence"; a step found there replaces Price.
    std::string PriceRefrence;
    // Days after which the purchase count starts again; 0 never, 1 daily.
    int ResetInterval = 0;
    // Purchases allowed until the next reset; below 1 unlimited.
    int BuyLimit = 0;
    // Minutes that earn one free use; above 0 makes a free product.
    int FreeInterval = 0;
    // Most free uses that can be banked; 0 banks none.
    int FreeCumulative = 0;
    // Free uses allowed; below 1 unlimited.
    int FreeBuyLimit = 0;
    bool BeginFree = false;
    // The ticket item: owning it takes one purchase without paying.
    std::string FreeExchangeItemID;
    // In summon rows the number of draws, "1" or "10"; also the amount reported to quest progress.
    std::string Value;
    // The id of the activity whose shop sells the row; empty for none.
    std::string Activity;
    // '-'-separated feature-switch ids that must all be active for screens to list the product.
    std::string VersionControls;

    // The price of the given purchase number (1 for the first purchase): the price step of that count in the
    // PriceRefrence group, else the group's last step, else Price.
    int GetPrice(int inCount) const;
    EStoreType EType() const { return static_cast<EStoreType>(Type); }
    // The text of NameKey.
    std::string Name() const;
    // The id of the product's item: the first entry of ItemIDs (empty without one).
    std::string FirstItemID() const;
    // The item row of FirstItemID, PriceItemID, FreeExchangeItemID; null when missing.
    std::shared_ptr<ItemStaticData> FirstItem() const;
    std::shared_ptr<ItemStaticData> PriceItem() const;
    std::shared_ptr<ItemStaticData> FreeExchangeItem() const;
    std::shared_ptr<NewStoreFirstBuyStaticData> FirstBuyStaticData() const;
    bool IsFreeProduct() const { return FreeInterval > 0; }
    // Contents rolled by the server: no ItemIDs, a DropID.
    bool NeedDrop() const { return ItemIDs.empty() && !DropID.empty(); }
    // A self-choice ticket shop: Type 23 to 29 or 51 to 150.
    bool IsSelfChoseType() const { return (Type >= 23 && Type <= 29) || (Type >= 51 && Type <= 150); }
    // A summon row (normal, paid-currency, friend or limited summons).
    bool IsSummonType() const;
    // A summon row whose Value reads as the integer 10.
    bool IsSummonTenType() const;
    // A summon row paid with premium currency.
    bool IsDiamondSummonType() const;
    // Value as a decimal number; none when it is not one (such a summon row is logged when the table loads).
    std::optional<int> SummonCount() const;
    // The id columns split at "-" (an empty column gives one empty entry), split once and kept.
    const std::vector<std::string>& ItemIDList() const;
    const std::vector<std::string>& FreeDiamodItemIDList() const;
    const std::vector<std::string>& SpecialItemIDList() const;
    const std::vector<std::string>& VersionControlList() const;

    // Rows with an empty id are skipped. A repeated id is a table error: logged, and the later row replaces the
    // earlier one in its place (listed once under its type).
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<NewStoreStaticData> GetStaticData(std::string_view id);
    // Every row, in table order.
    static const std::vector<std::shared_ptr<NewStoreStaticData>>& StaticDataList();
    // The rows of the type in table order, or null when there are none.
    static const std::vector<std::shared_ptr<NewStoreStaticData>>* GetStaticDataList(EStoreType kind);
    // The first row of the shop type whose product item exists and is the given item, or null.
    static std::shared_ptr<NewStoreStaticData> GetStaticData(EStoreType kind, std::string_view itemId);
    // The rows, in table order, whose Activity names an activity of the same type and group as the given one; empty
    // when the activity table lacks it. The first of them, or null.
    static std::vector<std::shared_ptr<NewStoreStaticData>> GetActivityStaticDatas(std::string_view activityId);
    static std::shared_ptr<NewStoreStaticData> GetActivityFirstStaticData(std::string_view activityId);
    // The rows whose Activity is the given activity's id; empty when the activity table lacks it.
    static std::vector<std::shared_ptr<NewStoreStaticData>> GetActivityStaticDatasByID(std::string_view activityId);
    // Rows picked while loading, each the last matching row: the energy product (a SellEnergy row that is not a
    // free product), the rename product (a Rename row) and the guild-boss shop's row (a ValorExchange row).
    static std::shared_ptr<NewStoreStaticData> BuyEnergyStoreStaticData();
    static std::shared_ptr<NewStoreStaticData> ChangeNameStoreStaticData();
    static std::shared_ptr<NewStoreStaticData> GuildBossStoreStaticData();

private:
    mutable std::optional<std::vector<std::string>> itemIds_;
    mutable std::optional<std::vector<std::string>> freeDiamondItemIds_;
    mutable std::optional<std::vector<std::string>> specialItemIds_;
    mutable std::optional<std::vector<std::string>> versionControls_;
};

ENG_RECORD_DECLARE(NewStoreStaticData)

} // namespace Game
