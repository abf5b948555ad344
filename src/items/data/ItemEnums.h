/*
 * Names the integer codes for item types, equipment slots, weapon kinds and the automatic drop
 * tags. Item rows hold type and slot as plain numbers, so these values are part of the data
 * format: renumbering one would change the meaning of existing rows.
 */
#pragma once

namespace Game {

// The item-table TYPE column.
enum class ItemType {
    DKPItem = 0,
    Gem = 1,
    Equip = 2,
    RoleExpItem = 3,
    Pet = 4,
    BattleBuff = 5,
    PetGift = 6,
    NotForSale = 7,
    SkillItem = 8,
    TreasureBox = 9,
    Rune = 10,
    StoreFree = 11,
    FreeChoose = 12,
    FashionEquip = 13,
    RuneReview = 14,
    PetFragment = 15,
    Normal = 16,
    Role = 17,
    RoleFragment = 18,
    EquipExpItem = 19,
    RuneExpItem = 20,
    PetExpItem = 21,
    Ticket = 22,
    UniversalRoleFragment = 23,
    EquipFragment = 24,
    EquipAddClass = 25,
    DateItem = 26,
    PointActivity = 27,
    Energy = 28,
    BP = 29,
    BattlePass = 30,
};

// Equipment slots (the EQUIP_PART column).
enum class EquipPart {
    None = 0,
    EquipPart_1 = 1,
    EquipPart_2 = 2,
    EquipPart_3 = 3,
    EquipPart_4 = 4,
    EquipPart_5 = 5,
    EquipPart_6 = 6,
    EquipPart_7 = 7,
    EquipPart_8 = 8,
    FationWeapon = 9,
    FationSuit = 10,
    Pet = 11,
    // Stands apart from the run of values above, which is why ItemHelper lists its slots one by
    // one, 1 to 8 and then 20, instead of looping over a range.
    MainWeapon = 20,
};

enum class WEAPON_TYPE {
    None = 0,
    Sword = 1,
    Arrow = 2,
    Spear = 3,
    Staff = 4,
    HeavyWeapon = 5,
    ShortKnife = 6,
    Knuckles = 7
};

// The automatic drop tags: colour names and character-type letters.
enum class DefaultTags { White = 0, Green = 1, Blue = 2, Purple = 3, Gold = 4, Red = 5, A = 6, H = 7, L = 8, M = 9 };

} // namespace Game
