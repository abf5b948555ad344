#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Game {

class AccountData;
class AccountManager;
class GemRemoveResult;
class GemUpgradeRequest;
class GemUpgradeResult;
class ItemData;

// The gem requests of the "GemHandler" routes (set a gem into a hole, take it out, upgrade gems) and their mirrors
// into the inventory and the account, and the local check that picks the hole. The server decides; the callers
// check money first. Main thread only.
class GemManager {
public:
    static constexpr int GemUpgradeNeedCount = 5;
    static constexpr const char* Error_GemNotEnough = "GemNotEnough";
    static constexpr const char* Error_HoleNotEnough = "HoleNotEnough";
    static constexpr const char* Error_GemData = "Error_GemData";
    static constexpr const char* Error_GemMaxLevel = "Error_GemMaxLevel";
    static constexpr const char* Error_GemGenre = "Error_GemGenre";
    static constexpr const char* Error_GemCreate = "Error_GemCreate";
    static constexpr const char* Error_UpgradeLimit = "Error_UpgradeLimit";

    static constexpr const char* MosaicRoute = "GemHandler.Mosaic";
    static constexpr const char* RemoveRoute = "GemHandler.Remove";
    static constexpr const char* UpgradeRoute = "GemHandler.Upgrade";

    using ItemPtr = std::shared_ptr<ItemData>;

    explicit GemManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GemManager(const GemManager&) = delete;
    GemManager& operator=(const GemManager&) = delete;

    // Whether the gem item fits the equipment item: the empty text after writing the gem's item id into the first
    // free hole of the gem's colour in the piece's own record, else Error_GemData (no equipment part, not a gem,
    // no hole of its colour) or Error_HoleNotEnough (no free hole, a gem list that does not match the holes, every
    // hole of its colour filled), changing nothing.
    static std::string MosaicReview(ItemData& equip, const ItemData& gem);

    // Sets one gem of the stack into the piece; the callback gets the piece as the server returns it, or null.
    void Mosaic(const std::string& equipUid, const std::string& gemUid, std::function<void(ItemPtr)> callback);
    // Takes the gem of that item id out of the piece, paid or free; the callback gets the reply, or null.
    void Remove(const std::string& equipUid, const std::string& gemItemId, bool useGold,
                std::function<void(std::shared_ptr<GemRemoveResult>)> callback);
    // Upgrades the gems of the request; the callback gets the reply, or null.
    void Upgrade(const GemUpgradeRequest& request, std::function<void(std::shared_ptr<GemUpgradeResult>)> callback);

    // The mirrors, without the network (the reply handlers call them).
    // One gem taken from the stack, the piece replaced.
    void ApplyMosaic(const std::string& gemUid, const ItemPtr& equip);
    // The piece replaced, the returned gems merged; a paid removal costs the gem row's RemoveCost.
    void ApplyRemove(const std::string& gemItemId, bool useGold, const GemRemoveResult& result);
    // The used gems taken, the pet replaced, the money set, the new and returned gems merged, then quest
    // progress: two item exchanges (102) and one gem upgrade (101).
    void ApplyUpgrade(const GemUpgradeRequest& request, const GemUpgradeResult& result);

    // The account model that owns this manager, and its account (null before login).
    AccountManager& Account;
    Game::AccountData* AccountData() const;
};

} // namespace Game
