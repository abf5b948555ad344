/*
 * Declares the item row together with the searches over its table: static methods work on the
 * loaded table, while const methods interpret a single row. TYPE steers much of that reading,
 * since it decides what Value refers to and which predicates hold, though a few tests go by ID
 * instead. The load fills the columns and then derives DropTags, which must be rebuilt if the
 * columns behind it are changed later. Row methods that consult other tables need those loaded
 * before they are called.
 */
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"
#include "items/data/ItemEnums.h"

namespace Game {

class BaseBitData;
class EquipClassStaticData;
class GemStaticData;

// A row of "StaticData/ITEM": everything a player can own or be given. The table's rows are kept in table order
// with a map by id; every row derives its drop tags when it is loaded.
class ItemStaticData {
public:
    using TagQuery = std::vector<std::vector<std::string>>;

    static constexpr int MaxPartCount = 9;
    static constexpr const char* IconPath = "Icon/Item/";
    static constexpr const char* NIconPath = "Icon/Item/UI00_Icon_Rare_4N";
    static constexpr const char* RIconPath = "Icon/Item/UI00_Icon_Rare_3R";
    static constexpr const char* SRIconPath = "Icon/Item/UI00_Icon_Rare_2SR";
    static constexpr const char* SSRIconPath = "Icon/Item/UI00_Icon_Rare_1SSR";
    static constexpr const char* URIconPath = "Icon/Item/UI00_Icon_Rare_0UR";
    // Item ids are text and are compared with the ID column as strings, so "01" would not be
    // money.
    static constexpr const char* MoneyItemID = "1";
    static constexpr const char* BPItemID = "10";
    static constexpr const char* EnergyItemID = "11";
    static constexpr const char* ExpItemID = "12";
    static constexpr const char* GuildContributionPoint = "20";
    static constexpr const char* GuildPointItemID = "21";
    static constexpr const char* RuneDust = "31";
    static constexpr const char* BattlePassScoreItemID = "40";
    static constexpr const char* LittleMaryGoldPoolRewardItemID = "41";
    static constexpr const char* LittleMaryScoreItemID = "42";
    static constexpr const char* GoldItemID = "50";
    static constexpr const char* BattleBuffItemID = "51";
    static constexpr const char* BattleSTAItemID = "52";
    static constexpr const char* BattleATKItemID = "53";
    static constexpr const char* BattleHPItemID = "54";
    static constexpr const char* ItemDoubleItemID = "55";
    static constexpr const char* MoneyDoubleItemID = "56";
    static constexpr const char* ExpDoubleItemID = "57";
    static constexpr const char* MoppingUpItemID = "64";
    static constexpr const char* FriendPointItemID = "100";
    static constexpr const char* StarDKPItemID = "201";
    static constexpr const char* ReSummonItemID = "29";

    std::string ID;
    // Holds an ItemType as a plain int; Is() does the comparing.
    int TYPE = 0;
    std::string NAME;
    std::string EQUIP_NAME;
    // A list of equipment show ids in one text, split by EquipShows().
    std::string EquipShow;
    bool IsLink = false;
    std::string ICON;
    // IsCanGet needs a value above 0 on equipment; on other types it ignores the part.
    int EQUIP_PART = 0;
    int WeaponType = 0;
    int Color = 0;
    int StarCount = 0;
    int StarLimit = 0;
    int LEVEL = 0;
    // ChangeToRoleItem returns a row with an empty value here unchanged, whatever role is asked
    // for.
    std::string EQUIP_ROLE;
    int SOLD_MONEY = 0;
    // 0 means no limit; read it through StackLimit().
    int STACK_LIMIT = 0;
    std::string FX_EQUIP;
    // What this refers to depends on TYPE: a role id on role items, a gem id on gems, a drop id on
    // treasure boxes, a pet id through PetID().
    std::string Value;
    std::string Info;
    bool IsCountDrop = false;
    bool IsCountBag = false;
    // A bit index kept as text, so an empty cell can mean always available and still differ from
    // index 0.
    std::string VersionControl;
    float ExchangeRate = 0;
    // Only the tags written in the table; DropTags adds the ones for colour, role, type and part.
    std::string DropTag;
    int Exp_Lv1 = 0;
    float Exp_Rate = 0;
    std::string Source;
    std::string BreakItem;
    int BreakCount = 0;
    int BreakNeed = 1;

    // Derived at load time.
    std::set<std::string> DropTags;

    // --- the table ---
    static void InitStaticData(std::string_view text, bool force);
    // Null for an empty id or one the table lacks.
    static std::shared_ptr<ItemStaticData> GetStaticData(std::string_view id);
    static const StaticTable<ItemStaticData>& StaticDataMap();
    // Every row in table order (a repeated id keeps the first row's place).
    static const std::vector<std::shared_ptr<ItemStaticData>>& StaticDataList();
    // The row of the energy item, set while the table loads.
    static std::shared_ptr<ItemStaticData> EnergyItemStaticData();

    using RowList = std::vector<std::shared_ptr<ItemStaticData>>;
    static RowList GetAllPetStaticData(const std::string& role);
    static RowList GettAllRuneItem();
    static RowList GetAllSkillItem();
    static std::shared_ptr<ItemStaticData> GetRoleStaticData(const std::string& roleId);
    static std::shared_ptr<ItemStaticData> GetPetByCharacterType(const std::string& roleType,
                                                                 const std::vector<std::string>* ignoreIds);
    static RowList GetExclusiveEquipByRole(const std::string& roleId);
    static RowList GetEquipItem_RoleType_Color(const std::string& roleType, int color);
    static std::shared_ptr<ItemStaticData> GetEquipItemByType(const std::string& roleType, int part, int color);
    static RowList GetAllEquipItemByType(const std::string& roleType, int part);
    static std::vector<std::string> GetAllItemName(bool canExchange);
    static std::vector<std::string> NoBagCountIDList();
    static bool IsDKPItem(std::string_view id);

    // --- row properties ---
    std::string ItemName() const;
    std::string ItemSource() const;
    std::string TypeName() const;
    std::string IDName() const;
    const std::string& IconFullName() const { return ICON; }
    // Gives Value whatever the TYPE is, so check IsPetType() first.
    const std::string& PetID() const { return Value; }
    std::string DropID() const;
    std::shared_ptr<Game::GemStaticData> GemStaticData() const;
    std::shared_ptr<EquipClassStaticData> GetEquipClassStaticData() const;
    // The class row's ExclusiveRole; none without a class row.
    std::optional<std::string> EquipRole() const;
    int StackLimit() const;
    int SortIndex() const;
    // The reference points into the list cached by the row, so it must not be used after the row
    // is gone.
    const std::vector<std::string>& EquipShows() const;
    // None for types other than 2 and 13.
    std::optional<std::vector<std::string>> EquipNameList() const;
    std::string PuppetPartNames() const;
    std::shared_ptr<const ItemStaticData> ChangeToRoleItem(const std::string& characterType) const;
    bool CheckVersion(const BaseBitData& bits) const;
    // Builds the bit set anew on each call; to test many rows, build one BaseBitData and use the
    // other overload.
    bool CheckVersion(std::string_view versionText) const;
    // True at the first alternative whose tags are all drop tags of the row; false for no alternative.
    bool CheckTags(const TagQuery& alternatives) const;
    bool CheckTags(const std::vector<std::string>& tags) const;

    // --- predicates ---
    // True when the row's TYPE is any of the given types.
    template <std::same_as<ItemType>... More> bool Is(ItemType type, More... more) const {
        // With a single type the fold is just the first comparison. The same_as constraint stops
        // plain numbers from being passed in place of an ItemType.
        return ((TYPE == static_cast<int>(type)) || ... || (TYPE == static_cast<int>(more)));
    }
    bool IsDKP() const { return Is(ItemType::DKPItem); }
    bool IsValueDKP() const { return IsDKP() && !IsMoneyOrGold(); }
    // Goes by ID alone, so TYPE plays no part.
    bool IsMoneyOrGold() const { return ID == MoneyItemID || ID == GoldItemID; }
    // One particular item, whereas IsAPItem() accepts any row of the Energy type. IsBP() and
    // IsBPItem() differ in the same way.
    bool IsEnergyItem() const { return ID == EnergyItemID; }
    bool IsBP() const { return ID == BPItemID; }
    bool IsGem() const { return Is(ItemType::Gem); }
    bool IsEquipType() const { return Is(ItemType::Equip); }
    bool IsRoleExpItem() const { return Is(ItemType::RoleExpItem); }
    bool IsPetType() const { return Is(ItemType::Pet); }
    bool IsSkillType() const { return Is(ItemType::SkillItem); }
    // BuildDropTags gives a role letter only to these types, so a type added here also changes
    // which tag queries match.
    bool IsInEquipListItem() const {
        return Is(ItemType::Equip, ItemType::Pet, ItemType::Rune, ItemType::FashionEquip);
    }
    bool IsGoldEquip() const { return Color == 4 && IsEquipType(); }
    // False for treasure boxes, rune reviews and equipment without a part, true for the rest.
    // Equipment with EQUIP_PART 0 gives false, with 1 true.
    bool IsCanGet() const {
        return !(Is(ItemType::TreasureBox, ItemType::RuneReview) || (IsEquipType() && EQUIP_PART <= 0));
    }
    bool CanUseInBag() const { return Is(ItemType::Energy, ItemType::BP); }
    bool IsAPItem() const { return Is(ItemType::Energy); }
    bool IsBPItem() const { return Is(ItemType::BP); }
    bool IsTreasureBox() const { return Is(ItemType::TreasureBox); }
    bool IsRune() const { return Is(ItemType::Rune); }
    bool IsFreeChooseCard() const { return Is(ItemType::FreeChoose); }
    bool IsFashion() const { return Is(ItemType::FashionEquip); }
    bool IsRuneReview() const { return Is(ItemType::RuneReview); }
    bool IsFragmentItem() const { return Is(ItemType::PetFragment, ItemType::RoleFragment); }
    bool IsRoleType() const { return Is(ItemType::Role); }
    bool IsAutoEquipExpItem() const { return Is(ItemType::EquipExpItem); }
    // Not the same set as IsAutoEquipExpItem(): a Normal item with Exp_Lv1 5 passes here, while an
    // EquipExpItem with Exp_Lv1 0 does not.
    bool IsEquipExpItem() const { return Is(ItemType::Normal, ItemType::EquipExpItem) && Exp_Lv1 > 0; }
    bool IsRuneExpItem() const { return Is(ItemType::RuneExpItem); }
    bool IsPetExpItem() const { return Is(ItemType::PetExpItem); }
    bool IsUniversalRoleFragmentItem() const { return Is(ItemType::UniversalRoleFragment); }
    bool IsEquipFragment() const { return Is(ItemType::EquipFragment); }
    bool IsEquipAddClassType() const { return Is(ItemType::EquipAddClass); }
    bool IsRoleDateExpItem() const { return Is(ItemType::DateItem); }

    // Builds DropTags from the columns (done by the load; exposed for rows made in code).
    void BuildDropTags();

private:
    // Null until EquipShows() first runs, and mutable because that method is const. Copies of a
    // row made after that share the same list.
    mutable std::shared_ptr<std::vector<std::string>> equipShows_;
};
ENG_RECORD_DECLARE(ItemStaticData)

} // namespace Game
