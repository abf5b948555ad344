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
    enum class EStoreType { PreBattle = 1, SellEnergy = 2, DiamondShop = 3, Summon = 4, Rename = 6 };

    std::string ID;
    int Type = 0;
    std::string ItemIDs;
    std::string FreeDiamodItemIDs;
    int Price = 0;

    // The price of the given purchase number (1 for the first purchase).
    int GetPrice(int) const { return Price; }
    // The two id columns split at "-" (an empty column gives one empty entry), split once and kept.
    const std::vector<std::string>& ItemIDList() const;
    const std::vector<std::string>& FreeDiamodItemIDList() const;

    // Rows with an empty id are skipped; a later row of the same id replaces the earlier one.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<NewStoreStaticData> GetStaticData(std::string_view id);
    // The rows of the kind in table order, or null when there are none.
    static const std::vector<std::shared_ptr<NewStoreStaticData>>* GetStaticDataList(EStoreType kind);
    // The energy product: the first row of the energy shop; none without one.
    static std::shared_ptr<NewStoreStaticData> BuyEnergyStoreStaticData();

private:
    mutable std::optional<std::vector<std::string>> itemIds_;
    mutable std::optional<std::vector<std::string>> freeDiamondItemIds_;
};

ENG_RECORD(NewStoreStaticData, ENG_FIELD(ID), ENG_FIELD(Type), ENG_FIELD(ItemIDs), ENG_FIELD(FreeDiamodItemIDs),
           ENG_FIELD(Price))

} // namespace Game
