#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Game {

class AccountData;
class AccountManager;
class EquipClassStaticData;
class EquipUpgradeRequest;
class EquipUpgradeResult;
class ItemData;
class WWWError;

// The two equipment upgrade requests, "EquipHandler.AddExp" (feed materials for experience) and
// "EquipHandler.ClassUp" (turn a piece into its next class step), and their mirrors into the account model:
// money, the consumed materials, the upgraded piece and quest progress. The server decides; the screen that calls
// checks money, materials and caps first, and the manager sends what it is given. Main thread only.
class EquipManager {
public:
    // The error ids the server answers these routes with (handed over inside the WWWError; nothing compares them).
    static constexpr const char* ErrorLevelMax = "Error Level Max";
    static constexpr const char* ErrorClassMax = "Error Class Max";
    static constexpr const char* ErrorMoneyNotEnough = "Error MoneyNotEnough";
    static constexpr const char* ErrorExpNotEnough = "Error ExpNotEnough";
    static constexpr const char* ErrorMaterialNotEnough = "Error MaterialNotEnough";
    static constexpr const char* ItemUIDKey = "ItemUID";
    static constexpr const char* AddExpRoute = "EquipHandler.AddExp";
    static constexpr const char* ClassUpRoute = "EquipHandler.ClassUp";

    using ItemPtr = std::shared_ptr<ItemData>;
    using SupportMap = std::map<std::string, int>;

    explicit EquipManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    EquipManager(const EquipManager&) = delete;
    EquipManager& operator=(const EquipManager&) = delete;

    // Feeds the support items (unique id to count) to the piece. The callback gets (error, null) on a failure,
    // which changes nothing, or (null, the new piece) after the mirror.
    void AddExp(const ItemPtr& item, const SupportMap& support,
                std::function<void(std::shared_ptr<WWWError>, ItemPtr)> callback);
    // Classes the piece up with the support pieces. The class row the piece has now decides the mirror. The
    // callback gets the new piece, or null on a failure, which changes nothing.
    void ClassUp(const ItemPtr& item, const SupportMap& support, std::function<void(ItemPtr)> callback);
    // A suggested support map for classing the item up: per material of its class row, the first other owned
    // pieces of an equipment material (count 1 each, up to the material's count), or the first owned stack of any
    // other material with the material's count. Empty without an equipment record or a class row.
    SupportMap GetEquipUpgradMaterialItems(const ItemPtr& item) const;

    // The mirrors, without the network (the reply handlers call them).
    // Money, the support map consumed in map order, the piece replaced, then quest progress: the units fed (89),
    // one level-up request (70).
    void ApplyAddExp(const SupportMap& support, const EquipUpgradeResult& result);
    // Money; the class row's materials in map order: an equipment material consumes the support map (once, however
    // many equipment materials the row lists), any other material its count from the first owned stack of its id,
    // a material without an item row nothing; the piece replaced; quest progress of one class-up (29).
    void ApplyClassUp(const EquipClassStaticData* step, const SupportMap& support, const EquipUpgradeResult& result);

    // The account model that owns this manager, and its account (null before login).
    AccountManager& Account;
    Game::AccountData* AccountData() const;

private:
    EquipUpgradeRequest MakeRequest(const ItemPtr& item, const SupportMap& support) const;
};

} // namespace Game
