#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runes/data/RuneData.h"

namespace Game {

class AccountData;
class AccountManager;
class AttributeStaticData;
class ItemData;
class RuneEquipRequest;
class RuneRemoveResult;
class RuneUpgradeRequest;
class RuneUpgradeResult;

// The rune requests of the "RuneHandler" routes (upgrade with materials, set on a role, take off, save a whole
// equip plan) and their mirrors into the inventory and the account summary, with quest progress; and the sums
// over rune item lists that screens and roles read (set counts, attributes). The server decides every outcome;
// the callers check money and materials first. Main thread only.
class RuneManager {
public:
    static constexpr int RuneMaxCount = RuneData::RuneMaxCount;
    // Every level that is a multiple of this opens a sub-attribute slot.
    static constexpr int OpenSubAttributeLevelStep = RuneData::OpenSubAttributeLevelStep;
    static constexpr int MaxSubAttributeCount = 4;
    static constexpr float DustToGoldPrice = 1.5f;
    static constexpr const char* UpgradeTimesKey = "UpgradeTimes";
    static constexpr const char* RoleGenreKey = "RoleGenre";
    static constexpr const char* PartIDKey = "PartID";
    static constexpr const char* IsUpgradeByGoldKey = "IsByGold";
    static constexpr const char* ItemUIDKey = "ItemUID";
    static constexpr const char* BagItemCountKey = "BagItemCount";
    // The server's error ids of the rune routes; nothing on the client compares them.
    static constexpr const char* DataError = "Data Error";
    static constexpr const char* MaxLvError = "Max Level Error";
    static constexpr const char* MoneyError = "Money Not Enough Error";
    static constexpr const char* DustError = "Dust Not Enough Error";
    static constexpr const char* RunePartEurror = "RunePart NO Item";

    static constexpr const char* RuneUpgradeRoute = "RuneHandler.RuneUpgrade";
    static constexpr const char* MosaicRuneRoute = "RuneHandler.MosaicRune";
    static constexpr const char* RemoveRuneRoute = "RuneHandler.RemoveRune";
    static constexpr const char* SaveRuneEquipRoute = "RuneHandler.SaveRuneEquip";

    using ItemPtr = std::shared_ptr<ItemData>;
    using ItemList = std::vector<ItemPtr>;
    // Set id to count, in the order the sets were first met.
    using SetCountList = std::vector<std::pair<std::string, int>>;

    explicit RuneManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    RuneManager(const RuneManager&) = delete;
    RuneManager& operator=(const RuneManager&) = delete;

    // Feeds the materials (unique id to count) to the rune. The callback gets the reply, or null on a failure,
    // which changes nothing.
    void RuneUpgrade(const ItemPtr& rune, const std::map<std::string, int>& materials,
                     std::function<void(std::shared_ptr<RuneUpgradeResult>)> callback);
    // Sets the rune on the role; the callback gets whether the server agreed. The rune the role wore in that
    // slot is the caller's to take off first.
    void MosaicRune(const ItemPtr& rune, const std::string& roleId, std::function<void(bool)> callback);
    // Takes the rune off its role. The callback gets whether the server agreed (called on failure as well).
    void RemoveRune(const std::string& runeUid, std::function<void(bool)> callback);
    // Saves a whole equip plan; the callback gets whether the server agreed.
    void SaveRuneEquip(const RuneEquipRequest& request, std::function<void(bool)> callback);

    // The mirrors, without the network (the reply handlers call them).
    // Money, the rune replaced, the materials taken, then quest progress: the material units (83), and the levels
    // risen from `levelBefore` when any (60).
    void ApplyRuneUpgrade(const RuneUpgradeRequest& request, int levelBefore, const RuneUpgradeResult& result);
    // The rune worn by the role; a free rune leaves the bag count one lower.
    void ApplyMosaicRune(const std::string& runeUid, const std::string& roleId);
    // Money; the rune free again, the bag count one higher when it was worn.
    void ApplyRemoveRune(const std::string& runeUid, const RuneRemoveResult& result);
    // The plan's roles set, then the take-off list freed (so a UID in both ends free); the bag count the reply's,
    // or the old one (logged) when the reply has none readable.
    void ApplySaveRuneEquip(const RuneEquipRequest& request, std::optional<int> bagItemCount);

    // Sorts the list in place by item colour, highest first, and counts the runes per set of their basic row, sets
    // in the order first met. An item without a rune part or basic row is skipped and logged.
    static SetCountList GetSetCount(ItemList& runeItems);
    // The summed attributes (rate 1) of the items' runes as one new row; items without a rune part are skipped
    // and logged.
    static std::shared_ptr<AttributeStaticData> AttributeData(const ItemList& items);

    // The account model that owns this manager, and its account (null before login).
    AccountManager& Account;
    Game::AccountData* AccountData() const;

private:
    std::string AccountID() const;
};

} // namespace Game
