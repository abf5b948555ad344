/*
 * Turns one table of named numbers and texts into typed static getters, one for each entry of a
 * single macro list. Data enters as table text through InitStaticData, is kept as rows in a
 * process-wide map, and leaves through GetStaticData or through the reader of the entry's form,
 * which picks the column and converts it. The list fixes three things at once for a constant: the
 * C++ function name, the row it reads and the return type. Loading has to finish before the first
 * read, because a getter called earlier gets the same blank values as a name that is absent, with
 * no error to tell the two apart.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

// Every tuning constant of PUBLIC_VARIABLE: X(getter, row name, form). Forms: Float (VALUE as is), Int (VALUE
// toward zero, saturated to 32 bits, NaN as 0), Text (SValue), NumberText (VALUE in the general form with up to
// 7 significant digits), WholeText (VALUE toward zero as for Int, as a decimal integer).
#define GC_PUBLIC_VARIABLES(X)                                                                                         \
    X(CRT_POWER, "CRT_POWER", Float)                                                                                   \
    X(CONSTANT_DEFENSE, "CONSTANT_DEFENSE", Float)                                                                     \
    X(LEVEL_POWER, "LEVEL_POWER", Float)                                                                               \
    X(MAX_STAMINA, "MAX_STAMINA", Float)                                                                               \
    X(FLAPCAST, "FLAPCAST", Float)                                                                                     \
    X(STAMINA_PER4SEC, "STAMINA_PER4SEC", Float)                                                                       \
    X(CONSTANT_DEBUFF, "CONSTANT_DEBUFF", Float)                                                                       \
    X(DAMAGE_REDUCE, "DAMAGE_REDUCE", Float)                                                                           \
    X(ATK_RANDOM_VALUE, "ATK_RANDOM_VALUE", Float)                                                                     \
    X(DMG_FLYING, "DMG_FLYING", Float)                                                                                 \
    X(HIGHEST_LEVEL, "HIGHEST_LEVEL", Float)                                                                           \
    X(ConstantReduce, "ConstantReduce", Float)                                                                         \
    X(OverFighterAtk, "OverFighterAtk", Float)                                                                         \
    X(OverFighterDef, "OverFighterDef", Float)                                                                         \
    X(DecreseBuffPower, "DecreseBuffPower", Float)                                                                     \
    X(ReduceStartRate, "ReduceStartRate", Float)                                                                       \
    X(RecoverStandBy, "RecoverStandBy", Float)                                                                         \
    X(MaxPowerValue, "MaxPowerValue", Float)                                                                           \
    X(HitCountPower, "HitCountPower", Float)                                                                           \
    X(PassivehitCountPower, "PassivehitCountPower", Float)                                                             \
    X(MaxDamageActiveLevel, "MaxDamageActiveLevel", Int)                                                               \
    X(ComboHitTime, "ComboHitTime", Float)                                                                             \
    X(SelectTargetDistance, "SelectTargetDistance", Float)                                                             \
    X(ChangeCoolDown, "ChangeCoolDown", Float)                                                                         \
    X(ValueHP, "ValueHP", Float)                                                                                       \
    X(ValueATK, "ValueATK", Float)                                                                                     \
    X(ValueDEF, "ValueDEF", Float)                                                                                     \
    X(ValueCRT, "ValueCRT", Float)                                                                                     \
    X(ValueCRTValue, "ValueCRTValue", Float)                                                                           \
    X(ValueCRTDMGValue, "ValueCRTDMGValue", Float)                                                                     \
    X(ValueCRTDMGRate, "ValueCRTDMGRate", Float)                                                                       \
    X(ValueStr, "ValueStr", Float)                                                                                     \
    X(ValueAgi, "ValueAgi", Float)                                                                                     \
    X(ValueSta, "ValueSta", Float)                                                                                     \
    X(ValueResistValue, "ValueResistValue", Float)                                                                     \
    X(ValueResistRate, "ValueResistRate", Float)                                                                       \
    X(ValueDR, "ValueDR", Float)                                                                                       \
    X(ValueVAM, "ValueVAM", Float)                                                                                     \
    X(ValueATS, "ValueATS", Float)                                                                                     \
    X(ValueMLT, "ValueMLT", Float)                                                                                     \
    X(ValueMDK, "ValueMDK", Float)                                                                                     \
    X(ValueMFR, "ValueMFR", Float)                                                                                     \
    X(ValueMWR, "ValueMWR", Float)                                                                                     \
    X(ValueMTR, "ValueMTR", Float)                                                                                     \
    X(ValueMWD, "ValueMWD", Float)                                                                                     \
    X(ValueRLT, "ValueRLT", Float)                                                                                     \
    X(ValueRDK, "ValueRDK", Float)                                                                                     \
    X(ValueRFR, "ValueRFR", Float)                                                                                     \
    X(ValueRWR, "ValueRWR", Float)                                                                                     \
    X(ValueRTR, "ValueRTR", Float)                                                                                     \
    X(ValueRWD, "ValueRWD", Float)                                                                                     \
    X(ValueWeight, "ValueWeight", Float)                                                                               \
    X(ValueSPD, "ValueSPD", Float)                                                                                     \
    X(ValueEmbed, "ValueEmbed", Float)                                                                                 \
    X(ValueSkillUp, "ValueSkillUp", Float)                                                                             \
    X(ValueBonusSkill, "ValueBonusSkill", Float)                                                                       \
    X(ValueHpRate, "ValueHpRate", Float)                                                                               \
    X(ValueAtkRate, "ValueAtkRate", Float)                                                                             \
    X(ValueDefRate, "ValueDefRate", Float)                                                                             \
    X(StrToDMG, "StrToDMG", Float)                                                                                     \
    X(StrToCRTValue, "StrToCRTValue", Float)                                                                           \
    X(AgiToCRTValue, "AgiToCRTValue", Float)                                                                           \
    X(StaToResistValue, "StaToResistValue", Float)                                                                     \
    X(AgiToDefense, "AgiToDefense", Float)                                                                             \
    X(StaToHP, "StaToHP", Float)                                                                                       \
    X(CRTChange, "CRTChange", Float)                                                                                   \
    X(CRTDMGChange, "CRTDMGChange", Float)                                                                             \
    X(ProductOfItem, "ProductOfItem", Float)                                                                           \
    X(ProductOfArmour, "ProductOfArmour", Float)                                                                       \
    X(ProductOfGlove, "ProductOfGlove", Float)                                                                         \
    X(ProductOfBoots, "ProductOfBoots", Float)                                                                         \
    X(ProductOfWeapon, "ProductOfWeapon", Float)                                                                       \
    X(ProductOfRing, "ProductOfRing", Float)                                                                           \
    X(ProductOfAmulet, "ProductOfAmulet", Float)                                                                       \
    X(ProductOfRedicalHead, "ProductOfRedicalHead", Float)                                                             \
    X(ProductOfRedicalTail, "ProductOfRedicalTail", Float)                                                             \
    X(PlusGreenLowerBound, "PlusGreenLowerBound", Float)                                                               \
    X(PlusGreenUpperBound, "PlusGreenUpperBound", Float)                                                               \
    X(PlusBlueLowerBound, "PlusBlueLowerBound", Float)                                                                 \
    X(PlusBlueUpperBound, "PlusBlueUpperBound", Float)                                                                 \
    X(PlusPurpleLowerBound, "PlusPurpleLowerBound", Float)                                                             \
    X(PlusPurpleUpperBound, "PlusPurpleUpperBound", Float)                                                             \
    X(PlusGoldenLowerBound, "PlusGoldenLowerBound", Float)                                                             \
    X(PlusGoldenUpperBound, "PlusGoldenUpperBound", Float)                                                             \
    X(EmbedGreenBound, "EmbedGreenBound", Float)                                                                       \
    X(EmbedBlueBound, "EmbedBlueBound", Float)                                                                         \
    X(EmbedPurpleBound, "EmbedPurpleBound", Float)                                                                     \
    X(EnchantPartial, "EnchantPartial", Float)                                                                         \
    X(TalentCostMultiplier_Lock1, "TalentCostMultiplier_Lock1", Float)                                                 \
    X(TalentCostMultiplier_Lock2, "TalentCostMultiplier_Lock2", Float)                                                 \
    X(ViceEquipSpecial, "ViceEquipSpecial", Float)                                                                     \
    X(ViceEquipUnSpecial, "ViceEquipUnSpecial", Float)                                                                 \
    X(FactionSuitDiscountTime, "FactionSuitDiscountTime", Int)                                                         \
    X(FactionSuitDiscountValue, "FactionSuitDiscountValue", Float)                                                     \
    X(CharacterRate, "CharacterRate", Float)                                                                           \
    X(PetRate, "PetRate", Float)                                                                                       \
    X(WeaponRate, "WeaponRate", Float)                                                                                 \
    X(EquipRate, "EquipRate", Float)                                                                                   \
    X(RingRate, "RingRate", Float)                                                                                     \
    X(AmuletRate, "AmuletRate", Float)                                                                                 \
    X(MoneyToPotential, "MoneyToPotential", Int)                                                                       \
    X(RuneCostSkill_1, "RuneCostSkill_1", Int)                                                                         \
    X(RuneCostSkill_2, "RuneCostSkill_2", Int)                                                                         \
    X(RuneCostSkill_3, "RuneCostSkill_3", Int)                                                                         \
    X(RuneCostSkill_4, "RuneCostSkill_4", Int)                                                                         \
    X(RuneCostSkill_5, "RuneCostSkill_5", Int)                                                                         \
    X(RuneItemID, "RuneID", NumberText)                                                                                \
    X(TestPetChildren_1, "TestPetChildren_1", Float)                                                                   \
    X(TestPetChildren_2, "TestPetChildren_2", Float)                                                                   \
    X(TestPetChildren_3, "TestPetChildren_3", Float)                                                                   \
    X(PetTouchHeadUp, "PetTouchHeadUp", Float)                                                                         \
    X(PetTouchHeadCD, "PetTouchHeadCD", Float)                                                                         \
    X(PetTouchHeadCheck, "PetTouchHeadCheck", Int)                                                                     \
    X(PetRecoverTouch, "PetRecoverTouch", Float)                                                                       \
    X(PetMagicUpperbound, "PetMagicUpperbound", Float)                                                                 \
    X(PetMagicLowerperbound, "PetMagicLowerperbound", Float)                                                           \
    X(PetMagicBegin, "PetMagicBegin", Float)                                                                           \
    X(PetFeelingDays, "PetFeelingDays", Float)                                                                         \
    X(PetFeelingDaysRandom, "PetFeelingDaysRandom", Float)                                                             \
    X(PetFeelingProduct0, "PetFeelingProduct0", Float)                                                                 \
    X(PetFeelingProduct1, "PetFeelingProduct1", Float)                                                                 \
    X(PetFeelingProduct2, "PetFeelingProduct2", Float)                                                                 \
    X(PetFeelingProduct3, "PetFeelingProduct3", Float)                                                                 \
    X(PetFeelingProduct4, "PetFeelingProduct4", Float)                                                                 \
    X(PetResetPrice, "PetResetPrice", Float)                                                                           \
    X(PetResetTimes, "PetResetTimes", Int)                                                                             \
    X(PetFractionBegin, "PetFractionBegin", NumberText)                                                                \
    X(PetGiftDrop, "PetGiftDrop", NumberText)                                                                          \
    X(PetGiftRate, "PetGiftRate", Float)                                                                               \
    X(PetExpItem, "PetExpItem", NumberText)                                                                            \
    X(DefaultPetQuestCountMax, "DefaultPetQuestCountMax", Int)                                                         \
    X(PetQuestEveryDayCount, "PetQuestEveryDayCount", Int)                                                             \
    X(PetQuestWeightAddition_3, "PetQuestWeightAddition_3", Int)                                                       \
    X(PetQuestWeightAddition_4, "PetQuestWeightAddition_4", Int)                                                       \
    X(PetQuestWeightAddition_5, "PetQuestWeightAddition_5", Int)                                                       \
    X(PetQuestResetWeightLevels, "PetQuestResetWeightLevels", Text)                                                    \
    X(PetQuestResetGold, "PetQuestResetGold", Int)                                                                     \
    X(PetQuestFastComplateGoldRate, "PetQuestFastComplateGoldRate", Float)                                             \
    X(OpenLevel_PetSkill, "OpenLevel_PetSkill", Int)                                                                   \
    X(OpenLevel_PetBattleBuff, "OpenLevel_PetBattleBuff", Int)                                                         \
    X(OpenLevel_Pet3D, "OpenLevel_Pet3D", Int)                                                                         \
    X(OpenLevel_PetQuestAbility, "OpenLevel_PetQuestAbility", Int)                                                     \
    X(OpenLevel_PetFight, "OpenLevel_PetFight", Int)                                                                   \
    X(PetAttackTime, "PetAttackTime", Int)                                                                             \
    X(QuickCharge, "QuickCharge", Int)                                                                                 \
    X(BagMaxSize, "BagMaxSize", Int)                                                                                   \
    X(AddBagSize, "AddBagSize", Int)                                                                                   \
    X(AddBagSizeGold, "AddBagSizeGold", Text)                                                                          \
    X(BPStaticID, "BPStaticID", Text)                                                                                  \
    X(BPMax, "BPMax", Int)                                                                                             \
    X(BPRecoverTime, "BPRecoverTime", Int)                                                                             \
    X(RoleFragmentMultipleBreak, "RoleFragmentMultipleBreak", Int)                                                     \
    X(StartRole, "StartRole", Text)                                                                                    \
    X(ShowLobbyRoleID, "ShowLobbyRoleID", Text)                                                                        \
    X(PicInitID, "StartPic", Text)                                                                                     \
    X(SkillUnlockStage, "SkillUnlockStage", Text)                                                                      \
    X(RuneUnlockStage, "RuneUnlockStage", Text)                                                                        \
    X(NewPlayerItem, "NewPlayerItem", Int)                                                                             \
    X(NewPlayerItemNum, "NewPlayerItemNum", Int)                                                                       \
    X(AdeptPlayerItem, "AdeptPlayerItem", Int)                                                                         \
    X(AdeptPlayerItemNum, "AdeptPlayerItemNum", Int)                                                                   \
    X(CreateGuildGold, "CreateGuildGold", Int)                                                                         \
    X(GuildActivityQuestCount, "GuildActivityQuestCount", Int)                                                         \
    X(MemberActivityQuestCount, "MemberActivityQuestCount", Int)                                                       \
    X(GuildActivityQuestCDTime, "GuildActivityQuestCDTime", Int)                                                       \
    X(LeaderResetQuestLv, "LeaderResetQuestLv", Int)                                                                   \
    X(GuildActivityQuestChatLevel, "GuildActivityQuestChatLevel", Float)                                               \
    X(FriendHelpCount, "FriendHelpCount", Int)                                                                         \
    X(OtherHelpQueryCount, "OtherHelpQueryCount", Int)                                                                 \
    X(FriendHelpFightValueRate, "FriendHelpFightValueRate", Float)                                                     \
    X(PVEJoinMax, "PVEJoinMax", Int)                                                                                   \
    X(PVEScoreTranslation, "PVEScoreTranslation", Int)                                                                 \
    X(WorldBossHpRate, "WorldBossHpRate", Float)                                                                       \
    X(WorldBossStart, "WorldBossStart", Int)                                                                           \
    X(WorldBossTime, "WorldBossTime", Int)                                                                             \
    X(RoomEndTime, "RoomEndTime", Float)                                                                               \
    X(FillSignInGold, "FillSignInGold", Int)                                                                           \
    X(ContinuesSignInGold, "ContinuesSignInGold", Int)                                                                 \
    X(SignInMonthFillIncreaseCost, "SignInMonthFillIncreaseCost", Int)                                                 \
    X(MonthCard_Normal_PayTarget, "MonthCard_Normal_PayTarget", Float)                                                 \
    X(MonthCardDays, "MonthCardDays", Int)                                                                             \
    X(MonthCardMaxDays, "MonthCardMaxDays", Int)                                                                       \
    X(MonthCard_Normal_GoldEveryDay, "MonthCard_Normal_GoldEveryDay", Int)                                             \
    X(MonthCard_AllLife_GoldEveryDay, "MonthCard_AllLife_GoldEveryDay", Int)                                           \
    X(BonusGiftDays, "BonusGiftDays", Int)                                                                             \
    X(CostGoldRewardBonus, "CostGoldRewardBonus", Float)                                                               \
    X(CostGoldRewardDays, "CostGoldRewardDays", Int)                                                                   \
    X(CarnivalDays, "CarnivalDays", Int)                                                                               \
    X(BattlePassBPAdd, "BattlePassBPAdd", Int)                                                                         \
    X(BattlePassAPAdd, "BattlePassAPAdd", Int)                                                                         \
    X(BattlePassLimitPoint, "BattlePassLimitPoint", Int)                                                               \
    X(NewAccountLuckyCat, "NewAccountLuckyCat", Int)                                                                   \
    X(LuckyCatShowMsg, "LuckyCat", Float)                                                                              \
    X(LittleMaryKeyItemID, "LittleMaryKeyItemID", WholeText)                                                           \
    X(LittleMaryDropRateID, "LittleMaryDropRateID", Text)                                                              \
    X(FirstAddGoldDropID, "FirstAddGoldDropID", WholeText)

#define GC_PUBLIC_VARIABLE_TYPE_Float float
// For whole numbers that callers count or compare with. The conversion is spelled out because a
// plain C++ cast from float to int is undefined for NaN and for values outside the range of int.
// By the rule of the list, 3.9 gives 3, -3.9 gives -3, and 3000000000 gives 2147483647 instead of
// wrapping. An entry whose row may hold a fraction that matters belongs under Float, since the
// fraction is lost here without notice.
#define GC_PUBLIC_VARIABLE_TYPE_Int int
// The three text forms return a std::string by value, so the caller owns its copy and may keep it
// across a reload of the table. The result of a getter call is a temporary: storing it in a
// std::string_view leaves the view dangling at the end of the statement, so keep a std::string
// when the text is needed for longer. Code that reads such a constant in a loop should fetch it
// once before the loop, as each call returns a new string.
#define GC_PUBLIC_VARIABLE_TYPE_Text std::string
// Number-to-text with the fraction kept: 2.5 becomes the text 2.5 and 1001 becomes 1001, without
// trailing zeros. Seven digits are about what a float can carry, so 0.1 reads as 0.1 and not as
// the longer decimal expansion of the nearest float. The limit matters for ids: a whole number of
// eight digits, such as 12345678, no longer fits and comes out rounded in exponent notation, which
// matches no id. Numbers of that size need WholeText or Text.
#define GC_PUBLIC_VARIABLE_TYPE_NumberText std::string
// Number-to-text for values that must look like integers. It differs from NumberText in two cases:
// a fraction is cut, so 2.5 gives 2, and a large value keeps plain digits, so 12345678 gives
// 12345678 with no exponent. Changing an entry between the two forms leaves the getter's type the
// same, so the compiler does not point out callers that depend on the spelling.
#define GC_PUBLIC_VARIABLE_TYPE_WholeText std::string

namespace Game {

// One row of the design table PUBLIC_VARIABLE, the game's global tuning constants, and the process-wide map of
// rows by name. Feature code reads constants only through the named getters, so no key is spelled twice. A
// name the table lacks reads as a blank row: 0, empty text, or the text 0 from the number-to-text forms.
//
// The map is filled by the table loader (possibly on its worker thread) and read on the main thread once
// loading has finished; it is not locked.
class PublicVariableStaticData {
public:
    // Registry name of the table.
    static constexpr std::string_view TableName = "StaticData/PUBLIC_VARIABLE";

    // The row's name and its key in the map. It has to equal the second argument of a list entry,
    // which is not necessarily the getter's name: RuneItemID() reads the row RuneID, PicInitID()
    // reads StartPic and LuckyCatShowMsg() reads LuckyCat. Renaming a getter therefore leaves the
    // table alone, while changing the quoted name, even just its spelling, needs the same change
    // in the table; done on one side, it still compiles and the constant silently reads as blank.
    std::string VARIABLE;
    // The number behind four of the five forms; Text is the one that ignores it. The initializer
    // gives a default-constructed row the 0 that a missing name must read as, because a float
    // member has no value of its own in a plain local object. A float holds whole numbers exactly
    // up to 16777216: a cell of 16777217 is already stored as 16777216, and no later conversion to
    // int or text can bring the lost unit back. Longer ids should therefore be kept as text in
    // SValue.
    float VALUE = 0;
    // The text behind the Text form, and read by no other form. The two columns do not stand in
    // for each other: for a row with VALUE 1001 and an empty SValue, WholeText gives 1001 while
    // Text gives an empty string. When an entry's form changes between Text and a number form, the
    // table's cell has to move to the other column too.
    std::string SValue;

    // Parses the table text into the map. Without force, does nothing when the map holds a row; otherwise the
    // map is replaced. Rows without a name are dropped; a later row of the same name replaces an earlier one.
    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    // The row of the name, or a new blank row (not stored) when the map has none. A present name costs one
    // hash lookup and no allocation.
    static std::shared_ptr<const PublicVariableStaticData> GetStaticData(std::string_view name);
    // The number of rows held.
    static std::size_t Count();
    // Drops every row (tests and forced reloads).
    static void Clear();

    // The premium-currency cost of a quick charge: |amount| divided by QuickCharge (0 counted as 1), rounded up.
    static int GetQuickChargeGoldCost(int amount);

// Turns one list entry into one static member declaration: X(RuneItemID, "RuneID", NumberText)
// becomes static std::string RuneItemID(); and X(BPMax, "BPMax", Int) becomes static int BPMax();.
// The key is accepted but unused, since a declaration has no need of the row name; it stays in the
// list so that one entry describes the constant completely. The name argument is not pasted, so
// the preprocessor expands it first: a macro of the same name from a header included earlier would
// change the function that gets declared.
#define GC_PUBLIC_VARIABLE_DECLARE(name, key, form) static GC_PUBLIC_VARIABLE_TYPE_##form name();
    // Declares the whole set of getters inside the public section. A constant is added by adding
    // an entry to the list, not by writing a declaration here. Two entries with the same getter
    // name fail to compile, as a member function cannot be declared twice in a class, but two
    // getters may read the same row, for instance in different forms. The expansion is one long
    // source line, so a compiler message about any entry points here. Just the helper macro is
    // undefined afterwards; the list and the type macros stay visible to files that include this
    // header and can be expanded again.
    GC_PUBLIC_VARIABLES(GC_PUBLIC_VARIABLE_DECLARE)
#undef GC_PUBLIC_VARIABLE_DECLARE

    // The five forms, by row name.
    static float ReadFloat(std::string_view key);
    // Reads VALUE as a whole number, cutting toward zero, so -0.5 gives 0 and not -1. A result of
    // 0 can mean a row holding 0, a fraction below one, a NaN or a name the table lacks, so a
    // caller about to divide has to handle it. GetQuickChargeGoldCost shows the pattern: an amount
    // of -25 with QuickCharge at 10 costs 3, since 2.5 is rounded up, and with the row absent the
    // divisor counts as 1 and the cost is 25.
    static int ReadInt(std::string_view key);
    // Gives SValue as one string; a cell that holds several values is left for the caller to
    // split. Returning by value matters here: the blank row made for an unknown name belongs to no
    // map and goes away with its last shared_ptr, so a reference into it would dangle. An empty
    // result stands both for a missing row and for a row with an empty cell; code that must tell
    // them apart cannot do so from this reader.
    static std::string ReadText(std::string_view key);
    // Reads VALUE and formats it, so an unknown name gives the text 0 and not an empty string. A
    // caller that wants to know whether an id is configured has to compare with 0, as a test for
    // emptiness does not catch the missing row. The two text readers for numbers share this trait,
    // while ReadText gives an empty string in the same situation.
    static std::string ReadNumberText(std::string_view key);
    // Cuts VALUE to an integer before formatting, under the same limits as ReadInt: -2.7 gives -2,
    // and 3000000000 gives 2147483647. An id above the int range thus turns into that upper limit,
    // a valid-looking number that belongs to some other row or to none, so such ids do not fit
    // this form.
    static std::string ReadWholeText(std::string_view key);
};

// Stands after the closing brace, where the class is complete, and inside the namespace, where its
// short name resolves. No semicolon follows, so the macro supplies whatever punctuation its
// expansion needs. The record's columns are the three non-static members; the getters and readers
// are static and add nothing to the size or layout of a row, however long the list grows.
ENG_RECORD_DECLARE(PublicVariableStaticData)

} // namespace Game
