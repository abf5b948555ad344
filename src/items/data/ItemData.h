#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeData;
class EquipData;
class ItemReferenceStaticData;
class LevelEventStaticData;
class ItemStaticData;
class PetData;
class RuneData;
class SkillStaticData;

// One owned item (an inventory entry) and the common reward line of server replies (an item id and a count).
// Mapped to and from JSON by its field names; the attribute set and the cached rows live only on the client.
class ItemData {
public:
    std::string _id;
    int Level = 1;
    int Count = 1;
    int GetCount = 0;
    int Point = 0;
    bool IsLock = false;
    std::string _StaticID;
    std::shared_ptr<Game::EquipData> EquipData;
    std::shared_ptr<Game::PetData> PetData;
    std::shared_ptr<Game::RuneData> RuneData;
    std::string EquipRoleID;
    std::string EquipPart;
    bool IsNew = false;
    bool IsLikeItem = false;

    ItemData();
    // A line of the row (cached) with Level 1 and the given counts; Count stays 1.
    ItemData(std::shared_ptr<Game::ItemStaticData> row, int getCount, int point);
    static std::shared_ptr<ItemData> CreateMoneyItem(int money);
    static std::shared_ptr<ItemData> CreateGoldItem(int gold);
    // Member-wise copy: shares the equipment, pet and rune records and the attribute set.
    std::shared_ptr<ItemData> Clone() const;

    const std::string& UID() const { return _id; }
    const std::string& StaticID() const { return _StaticID; }
    // Sets the item id and drops the cached row.
    void ChangeStaticID(const std::string& id);

    // The item-table row of _StaticID, looked up on first use and kept; null when missing.
    std::shared_ptr<Game::ItemStaticData> ItemStaticData() const;
    // Always null while the level reference table has no registry entry.
    std::shared_ptr<Game::ItemReferenceStaticData> ItemReferenceStaticData() const;

    std::string Name() const;
    std::string NameXCount() const;
    int GetQuality() const;
    int GetCanEquipLevel() const;
    bool IsEnergyItem() const;
    bool IsBPItem() const;
    bool IsMoneyOrGold() const;
    bool IsPetType() const;
    bool IsRoleType() const;
    std::string PetID() const;
    int NowStar() const;
    int MaxStar() const;
    std::shared_ptr<Game::SkillStaticData> GetSkillStaticData(int extraLevel = 0) const;
    std::shared_ptr<Game::SkillStaticData> GetNextSkillStaticData() const;
    bool CanEquip(const std::string& role) const;
    int SoldSingleMoeny() const;
    int SupportExp() const;
    // The item's attribute set, refilled on each read: the equipment's attributes for equipment, else empty.
    std::shared_ptr<Game::AttributeData> AttributeData() const;
    std::string GetBreakItem() const;
    int GetBreakCount() const;
    int GetBreakNeed() const;

    // `accountLevel` is the account's level row (its EuipLvRestrict caps equipment levels); may be null.
    bool IsMaxLevel(std::string_view versionText, const LevelEventStaticData* accountLevel) const;
    int GetMaxLevel(std::string_view versionText) const;
    // `guildCostRate` is the guild's upgrade-cost skill value, none without a guild.
    bool CanUpgrade(const LevelEventStaticData* accountLevel, long long money, std::string_view versionText,
                    std::optional<float> guildCostRate, bool checkMoney) const;

    // Moves an equipment item to its next class; does nothing without an equipment record or a next class.
    void EquipClassUp();

private:
    mutable std::shared_ptr<Game::ItemStaticData> row_;
    mutable std::shared_ptr<Game::ItemReferenceStaticData> reference_;
    mutable bool referenceLooked_ = false;
    std::shared_ptr<Game::AttributeData> attributes_;
};
ENG_RECORD_DECLARE(ItemData)

} // namespace Game
