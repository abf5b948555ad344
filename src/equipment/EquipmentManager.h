#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class AccountData;
class AccountManager;
class ItemData;
class N_EquipPetData;

// What each role wears, kept on the owned items themselves (ItemData::EquipRoleID names the wearer, EquipPart the
// slot: "20" the main weapon or the pet, "1" to "8" the other parts): which items a role wears, equipping,
// replacing and taking off items and pets through "ItemHandler.SetItemEquipRole", whether a piece can be classed
// up with what the account owns, and the set pieces a role wears. Held by the account model as SetManager; keeps
// no state of its own. Main thread only.
class EquipmentManager {
public:
    using ItemPtr = std::shared_ptr<ItemData>;
    using ItemList = std::vector<ItemPtr>;
    static constexpr const char* MainPart = "20";

    explicit EquipmentManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    EquipmentManager(const EquipmentManager&) = delete;
    EquipmentManager& operator=(const EquipmentManager&) = delete;

    static bool IsEquiping(const ItemData& item);
    // The items of the list, in list order, of that item type worn by the role; none for an empty role id.
    static std::optional<ItemList> GetEquipingItems(int itemType, const std::string& roleId, const ItemList& items);
    // The first pet (type 4) the role wears, or null.
    static ItemPtr GetEquipingPet(const std::string& roleId, const ItemList& items);

    // Puts the item on the role, or takes it off for an empty role id. A piece already on the wanted part (or on
    // "20" when no part is given) is taken off first; without a part the item goes to the first free part of 20,
    // 1 to 8. The local fields change at once (screens read the fight value from them) and the requests go out
    // without waiting for one another; the callback gets the item request's success, true at once when the item
    // already sits there, false at once for an item without a unique id. A refused request puts back what its
    // item showed before, unless something has changed the item again since.
    void ChangeEquip(const std::string& roleId, const ItemPtr& item, std::function<void(bool)> callback,
                     const std::string& part = std::string());
    // Takes the owned item of the unique id off its role under the connecting overlay; nothing for an unknown id.
    void UnEquip(const std::string& uid);
    // Applies a pet assignment, role by role in map order: an empty pet takes the role's pet off (on the server
    // only, the local fields follow the next item reply), a pet puts it on "20" of its role. Never calls back.
    void EquipPet(const N_EquipPetData& assignment, std::function<void()> callback);
    // Whether the piece can be classed up now: a class row that is not the account's maximum, the money, and every
    // material (unstackable ones counted among the free pieces other than this one, stackable ones on the first
    // owned stack).
    bool EquipCanUpgrade(const ItemPtr& item) const;
    // The red point of a feature kind: with what the account owns now, whether a skill can be upgraded ("Skill"),
    // a rune or equipment slot filled or a worn piece classed up ("Rune", "Equip"), a role classed up or levelled
    // ("Role"), a pet classed up or levelled or, with `isCheckSummon`, summoned ("Pet"). Any other kind, or no
    // account, gives false. "Rune" and "Equip" also take off the later of two items a role wears on one slot
    // (the requests go out without waiting; the walk already counts them as gone). Walks everything on each call.
    bool IsAnyItemCanEquipOrUpgrade(const std::string& inKind, bool isCheckSummon) const;
    // Set id to the number of worn pieces of it (pieces of no set under the empty text); empty for an unknown role.
    std::map<std::string, int> GetEquipSetCount(const std::string& roleId, const ItemList& items) const;

    // The account model that owns this manager, and its account (null before login).
    AccountManager& Account;
    Game::AccountData* AccountData() const;

private:
    bool CanUpgradeSkill() const;
    bool CanFillRuneSlot(const ItemList& runes) const;
    bool CanFillOrClassUpEquipment(const ItemList& pieces) const;
    bool CanClassUpOrLevelRole() const;
    bool CanUpgradeOrSummonPet(bool isCheckSummon) const;
    // Sends the wear request; a refusal puts back `before` when the item still shows what was sent.
    void Send(const ItemPtr& item, const std::string& roleId, const std::string& part, const std::string& beforeRole,
              const std::string& beforePart, std::function<void(bool)> callback);
};

} // namespace Game
