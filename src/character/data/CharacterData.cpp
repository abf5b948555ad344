/*
 * Keeps one fighter's battle state and works out its attributes, skill rates, element damage,
 * resistances, statuses and hit points. Both Init overloads collect the inputs and lead to
 * ResetAttribute, which empties Attr and sums a base set, team bonuses, held statuses, the pet and
 * the battle buff into it. A status change passes through AddStatus, AddStack or RemoveStatus,
 * which note the old maximum HP, bring Attr up to date and only then rescale HP. Version counters
 * of the status map, the attribute sets and the static tables tell when a kept answer has to be
 * worked out again. Code that alters an input of the sum by another way has to call ResetAttribute
 * before Attr is read.
 */
#include "character/data/CharacterData.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <limits>
#include <string_view>

#include "account/data/AccountData.h"
#include "account/data/LevelEventStaticData.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/BattleBuff.h"
#include "character/data/BonusSkillStaticData.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/FloatMath.h"
#include "character/data/RoleData.h"
#include "combat/data/SkillData.h"
#include "combat/data/SkillDataList.h"
#include "combat/data/SkillLevelGroupStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "content/DataTable.h"
#include "content/PublicVariableStaticData.h"
#include "content/RowKey.h"
#include "content/StaticTable.h"
#include "core/MathHelper.h"
#include "core/TextFormat.h"
#include "engine/base/Log.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/EquipsetStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetFateData.h"
#include "pets/data/PetLevelRefrenceStaticData.h"
#include "roles/data/FashionStaticData.h"
#include "roles/data/SkillUpgradeStaticData.h"
#include "roles/data/TeamAttributeInfo.h"
#include "runes/data/RoleRuneData.h"
#include "runes/data/RuneSetStaticData.h"

namespace Game {

// Attr is not among the listed fields: it is derived, and ResetAttribute makes it again from
// listed ones such as RAttr, TeamAttributeList, BattleBuff, EquipingPet and DynamicMaxHP.
ENG_RECORD_DEFINE(CharacterData, ENG_FIELD(RAttr), ENG_FIELD(EquipItems), ENG_FIELD(SkinID), ENG_FIELD(EquipingPet),
                  ENG_FIELD(RoleRuneData), ENG_FIELD(EquipingRuneItems), ENG_FIELD(UsedSkills),
                  ENG_FIELD(SkillPlusRate), ENG_FIELD(PetFateData), ENG_FIELD(BattleBuff), ENG_FIELD(StatusOnStart),
                  ENG_FIELD(LV), ENG_FIELD(TeamAttributeList), ENG_FIELD(_NowPowerSkillValue),
                  ENG_FIELD(_PowerSkillStatusID), ENG_FIELD(_PetNormalAttackSkillID), ENG_FIELD(_PetSkillStatusID),
                  ENG_FIELD(StaticID), ENG_FIELD_NOT_MAPPED(MODEL_NAME), ENG_FIELD(EXP), ENG_FIELD(HP),
                  ENG_FIELD(DynamicMaxHP), ENG_FIELD(PetFeelProduct), ENG_FIELD(_SkillHotKeyList),
                  ENG_FIELD(_NormalSkillList), ENG_FIELD(ChargeSkillID), ENG_FIELD(ChangeSkillID))

namespace {

// Adds with the result pinned to the 64-bit limits. Overflow needs both operands to have the same
// sign, so the sign of b alone tells which limit was passed. AddHP relies on this: a huge heal
// ends at the top and is then cut to the maximum, where a wrapped sum would turn negative and be
// cut to 0.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return out;
}

// Splits a list column and drops the blank pieces, so the effect lists built from it hold no empty
// names.
std::vector<std::string> NonEmptyParts(const std::string& text) {
    std::vector<std::string> out;
    for (auto& part : DataTable::SplitList(text)) {
        if (!part.empty()) {
            out.push_back(std::move(part));
        }
    }
    return out;
}

// Texts compared without a call for the empty and short ones (inline, as the compare is).
[[gnu::always_inline]] inline bool SameText(std::string_view a, std::string_view b) {
    return SameRowKey(a, b);
}

bool Contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The role's attribute set recomputed for the account.
std::shared_ptr<AttributeData> RoleAttributes(RoleData& role, const AccountData& account) {
    // The recomputation has to come before the read. The caller gets the role's own set and no
    // copy, so RAttr and role.Attr are one object; AttributeBuildHolds compares its version to
    // catch later edits made through the role.
    role.ResetAttribute(account);
    return role.Attr;
}

} // namespace

// Attr is made at once because ResetAttribute, MaxHP, FightValue and the rate methods dereference
// it without a null check.
CharacterData::CharacterData()
    : RoleRuneData(std::make_shared<Game::RoleRuneData>()), Attr(std::make_shared<AttributeData>()) {}

// ---- initialisation ------------------------------------------------------------------------------------------------

void CharacterData::Init(const std::string& characterId) {
    // The id is stored first because the row lookup below goes by StaticID. For an id without a
    // row the method stops after the warning, with level, charge skill and attributes as they
    // were.
    StaticID = characterId;
    const auto row = CharacterStaticData();
    if (!row) {
        eng::log::Warning("CharacterData: no character row {}", characterId);
        return;
    }
    ChargeSkillID = row->DashSkill;
    // A player row leaves LV alone here. For any other row the half is cut toward zero: LEVEL 5
    // gives 2.5 and so LV 2.
    if (!row->IsPlayer()) {
        // Monsters and bosses fight at half their row's level, truncated.
        LV = FloatMath::TruncToInt(static_cast<float>(row->LEVEL) * 0.5f);
    }
    // Comes after LV and the row are settled. Current HP is not filled here; ResetHP does that
    // from the new maximum.
    ResetAttribute();
}

// Fills the fighter from an account's role. The order carries the result: StaticID must stand
// before the item loop compares owners, the items and RAttr before ResetAttribute sums them, and
// the used skills before InitSkillByRole picks hot keys from them.
void CharacterData::Init(RoleData& role, const AccountData& account) {
    StaticID = role.StaticID;
    LV = role.Level;
    SkinID = role.SkinID;
    EquipingRuneItems.clear();
    EquipItems.clear();
    if (!SkinID.empty()) {
        if (const auto skin = FashionStaticData::GetStaticData(SkinID)) {
            SetModelName(skin->Model);
        }
    }
    // Gathers the account's pets, whoever has them equipped, since the fates depend on the pets
    // owned. That is why the pet test in the loop stands ahead of the owner test.
    std::vector<std::shared_ptr<ItemData>> pets;
    for (const auto& item : account.Items) {
        if (!item) {
            continue;
        }
        const auto row = item->ItemStaticData();
        if (row && row->IsPetType()) {
            pets.push_back(item);
        }
        // Items of other roles, and items whose static row is missing, go no further than this.
        if (item->EquipRoleID != StaticID || !row) {
            continue;
        }
        // The first matching kind wins, so an item that answered to both the rune and the equip
        // test would be listed as a rune only.
        if (row->IsRune()) {
            EquipingRuneItems.push_back(item);
        } else if (row->IsEquipType()) {
            EquipItems.push_back(item);
        } else if (row->IsPetType()) {
            EquipingPet = item;
        }
    }
    // The fates of the account's pets.
    PetFateData = PetFateData::Refresh(pets);
    // Must precede ResetAttribute: with RAttr still null the sum would start from the character
    // row in place of the role's own set.
    RAttr = RoleAttributes(role, account);
    ResetAttribute();
    // An account without a skill list counts as one with no used skills.
    SetUsedSkills(account.Skills ? account.Skills->GetUsedSkills(StaticID) : std::vector<std::shared_ptr<SkillData>>());
    InitSkillByRole(account.NowLevel().get());
    // Only the ids are stored; Init itself puts no status into StatusMap.
    if (const auto cls = CharacterClassRefrenceStaticData::GetStaticData(role.StaticID, role.Class)) {
        StatusOnStart = cls->StatusOnStartIDs();
    }
}

// Sets the normal combo, the hot keys and the charge skill from the character row. A null account
// level is taken as level 0. Without a row the combo is set to an empty list, while hot keys and
// charge skill stay as they are.
void CharacterData::InitSkillByRole(const LevelEventStaticData* accountLevel) {
    const auto row = CharacterStaticData();
    std::vector<std::string> normal;
    if (row) {
        for (const auto& skill : row->GetNormalAttacks(accountLevel != nullptr ? accountLevel->Level : 0)) {
            if (skill) {
                normal.push_back(skill->ID);
            }
        }
    }
    SetNormalSkillList(std::move(normal));
    if (!row) {
        return;
    }
    // Needs the combo set above: a learned skill that is also a combo step gets no hot key. With
    // the combo A1, A2 and the learned skills A1 and B, only B is appended.
    for (const auto& learned : UsedSkills) {
        if (learned && !Contains(_NormalSkillList, learned->Genre)) {
            _SkillHotKeyList.push_back(learned->Genre);
        }
    }
    // Here the id is taken from the resolved skill row, so a charge skill without a row leaves the
    // id empty. Init by character id copies the DashSkill text as it stands.
    const auto dash = row->GetChargeSkill();
    ChargeSkillID = dash ? dash->ID : std::string();
}

// ---- derived values ------------------------------------------------------------------------------------------------

std::shared_ptr<Game::CharacterStaticData> CharacterData::CharacterStaticData() const {
    // Called for its effect, not its result: the shared pointer returned next is the one
    // FindCharacterRow stores.
    CharacterRow();
    return _CharacterStaticData;
}

// Looks the row up by StaticID and refreshes the kept copies, which is possible in a const method
// because they are cache members. rowId_ points into the row itself, so it is valid only while
// _CharacterStaticData holds that row; the two must be replaced together. A missing row gives a
// null rowId_ and both kind flags false. The table generation is noted so that a reload can be
// told apart.
const Game::CharacterStaticData* CharacterData::FindCharacterRow() const {
    rowTables_ = StaticTableGeneration();
    _CharacterStaticData = Game::CharacterStaticData::GetStaticData(StaticID);
    const Game::CharacterStaticData* row = _CharacterStaticData.get();
    rowId_ = row ? &row->ID : nullptr;
    rowIsPlayer_ = row && row->IsPlayer();
    rowIsMonster_ = row && row->IsMonster();
    return row;
}

// Fills the name from the character row on first use. While no row is found the name stays empty
// and the next call looks again. The result refers to the member, so a later SetModelName changes
// what the caller sees.
const std::string& CharacterData::ModelName() const {
    if (MODEL_NAME.empty()) {
        if (const auto row = CharacterStaticData()) {
            MODEL_NAME = row->FullModelName();
        }
    }
    return MODEL_NAME;
}

// Picks the folder by the first letter: P01 becomes Player/P01 and M01 becomes Monster/M01. The
// name passed in must therefore be without its folder.
void CharacterData::SetModelName(const std::string& name) {
    MODEL_NAME = (!name.empty() && name.front() == 'P' ? "Player/" : "Monster/") + name;
}

// The unit of the result depends on the shell: hits left when the record has a hit count,
// otherwise hit points left. A record with HitCountShell 3 and HPShell 500 gives 3.
std::int64_t CharacterData::ShellValue() const {
    if (!ShellStatus) {
        return 0;
    }
    return ShellStatus->HitCountShell >= 1 ? ShellStatus->HitCountShell : ShellStatus->HPShell;
}

bool CharacterData::HaveShell() const {
    return ShellStatus && ShellValue() > 0;
}

// The first combo step's row is looked up once and then kept; a lookup that finds nothing is tried
// again on the next call. Without a row the priority is 0.
int CharacterData::NormalSkillPriority() const {
    if (!FirstNormalSkill && !_NormalSkillList.empty()) {
        FirstNormalSkill = SkillStaticData::GetStaticData(_NormalSkillList.front());
    }
    return FirstNormalSkill ? FirstNormalSkill->PROPERTY : 0;
}

// The answer is the STACK_TYPE of the first status of the power-up skill, not that status's id,
// because StatusMap is keyed by stack type and AddPowerSkillValue searches it with this value. It
// stays unset, and is searched for again, until the row, the skill and its status can all be
// found.
const std::optional<std::string>& CharacterData::PowerSkillStatusID() const {
    if (!_PowerSkillStatusID) {
        const auto row = CharacterStaticData();
        const auto skill = row ? SkillStaticData::GetStaticData(row->PowerUpSkill) : nullptr;
        if (skill && !skill->StatusList().empty()) {
            if (const auto status = StatusStaticData::GetStaticData(skill->StatusList().front())) {
                _PowerSkillStatusID = status->STACK_TYPE;
            }
        }
    }
    return _PowerSkillStatusID;
}

std::shared_ptr<PetLevelRefrenceStaticData> CharacterData::PetLevelRow() const {
    if (!EquipingPet || !EquipingPet->PetData) {
        return nullptr;
    }
    return EquipingPet->PetData->PetLevelRefrenceStaticData();
}

// The id is kept once a level row has been found. A missing row gives an empty id that is not
// kept, so a later call can still succeed; without a pet the kept id is not consulted.
std::string CharacterData::PetNormalAttackSkillID() const {
    if (!EquipingPet) {
        return {};
    }
    if (!_PetNormalAttackSkillID) {
        const auto row = PetLevelRow();
        if (!row) {
            return {};
        }
        _PetNormalAttackSkillID = row->NormalSkillID;
    }
    return *_PetNormalAttackSkillID;
}

// Works as PetNormalAttackSkillID does, with the level row's SkillStatus column.
std::string CharacterData::PetSkillStatusID() const {
    if (!EquipingPet) {
        return {};
    }
    if (!_PetSkillStatusID) {
        const auto row = PetLevelRow();
        if (!row) {
            return {};
        }
        _PetSkillStatusID = row->SkillStatus;
    }
    return *_PetSkillStatusID;
}

// Gives the effects of a complete exclusive set. The fighter must wear exactly four pieces whose
// class is exclusive to its role, all four from one set, and the weakest piece decides the tier.
// Qualities 4, 4, 3, 4 give the purple effects; 4, 4, 2, 4 give none. The flag only chooses
// between the lobby columns and the battle columns.
std::vector<std::string> CharacterData::SetEffects(bool lobby) const {
    std::vector<std::shared_ptr<ItemData>> exclusive;
    for (const auto& item : EquipItems) {
        if (!item || !item->EquipData) {
            continue;
        }
        const auto cls = item->EquipData->EquipClassStaticData();
        if (cls && cls->ExclusiveRole == StaticID) {
            exclusive.push_back(item);
        }
    }
    if (exclusive.size() != 4) {
        return {};
    }
    std::shared_ptr<EquipsetStaticData> set;
    bool allGold = true;
    bool allPurple = true;
    for (const auto& item : exclusive) {
        const auto equip = item->EquipData->EquipStaticData();
        const auto row = equip ? EquipsetStaticData::GetStaticData(equip->SetID) : nullptr;
        // One piece without a set row, or from a second set, ends the search with no effects;
        // there is no partial bonus.
        if (!row || (set && row->SetID != set->SetID)) {
            return {};
        }
        if (!set) {
            set = row;
        }
        const int quality = item->GetQuality();
        allGold = allGold && quality > 3;
        allPurple = allPurple && quality > 2;
    }
    // Four pieces have passed the loop at this point, so set is not null. Gold is tested first
    // because four gold pieces satisfy the purple test too.
    if (allGold) {
        return NonEmptyParts(lobby ? set->LobbyGoldEffect : set->WholeGoldEffect);
    }
    if (allPurple) {
        return NonEmptyParts(lobby ? set->LobbyPurpleEffect : set->WholePurpleEffect);
    }
    return {};
}

std::vector<std::string> CharacterData::EquipSetEffectList() const {
    return SetEffects(false);
}

std::vector<std::string> CharacterData::EquipSetEffectName_Lobbys() const {
    return SetEffects(true);
}

// The steps add up: 5 runes of a set give the statuses for 2 and 4, and 6 give all three. The ids
// are copied as the row has them, so a blank column yields an empty id that the caller must
// expect.
std::vector<std::string> CharacterData::RuneSetBuffIDs() const {
    std::vector<std::string> ids;
    if (!RoleRuneData) return ids;
    for (const auto& [setId, count] : RoleRuneData->GetSetCount(EquipingRuneItems)) {
        const auto set = RuneSetStaticData::GetStaticData(setId);
        if (!set) {
            continue;
        }
        if (count >= 2) ids.push_back(set->SetStatus_2);
        if (count >= 4) ids.push_back(set->SetStatus_4);
        if (count >= 6) ids.push_back(set->SetStatus_6);
    }
    return ids;
}

// Sums the attribute value and the value of each used skill at its level; a skill without an
// upgrade row adds nothing. The sum runs in 64 bits and is saturated at the end, so a total too
// large for int stays at the int limit.
int CharacterData::FightValue() const {
    std::int64_t value = Attr->FightValue();
    for (const auto& skill : UsedSkills) {
        if (!skill) {
            continue;
        }
        if (const auto upgrade = SkillUpgradeStaticData::GetStaticData(skill->Genre, skill->Level)) {
            value += upgrade->SkillValue;
        }
    }
    return FloatMath::Saturate<int>(static_cast<double>(value));
}

// 0 stands both for a row with element 0 and for a missing row; GetElementDamageRate reads it as
// having no element to impose on a skill.
int CharacterData::CharacterElement() const {
    const auto* row = CharacterRow();
    return row ? row->Element : 0;
}

// ---- attributes and skills -----------------------------------------------------------------------------------------

void CharacterData::ResetAttribute() {
    // Everything below is added on top of what Attr holds, so the sum must start from an emptied
    // set or each rebuild would count the sources again.
    Attr->Clear();
    // The battle buff's row is made once and its four fields set again on every rebuild (a status change rebuilds
    // the set); a row that someone else holds as well is replaced by a new one instead.
    if (!ExBuff || ExBuff.use_count() != 1) ExBuff = std::make_shared<AttributeStaticData>();
    // The row may be the one used by the last rebuild, so the four rates are zeroed before the
    // present buff is read; otherwise a buff since removed would still count.
    ExBuff->CRT_RATE = 0;
    ExBuff->DEF_RATE = 0;
    ExBuff->HP_RATE = 0;
    ExBuff->ATK_RATE = 0;
    if (BattleBuff) {
        ExBuff->CRT_RATE = static_cast<float>(BattleBuff->CRT);
        ExBuff->DEF_RATE = static_cast<float>(BattleBuff->DEF);
        if (BattleBuff->UseSTAItem) ExBuff->HP_RATE = 0.1f;
        if (BattleBuff->UseATKItem) ExBuff->ATK_RATE = 0.1f;
    }
    const Game::CharacterStaticData* row = CharacterRow();
    // A monster is built from its own row even when RAttr is set. Other fighters use the row only
    // while they have no RAttr.
    const bool useRow = (row && row->IsMonster()) || !RAttr;
    if (useRow) {
        if (row) Attr->CalculateAttr(row->AttributeStaticData(), 1.0f);
    } else {
        Attr->CalculateAttr(RAttr->AttributeStaticData(), 1.0f);
    }
    for (const auto& team : TeamAttributeList) {
        if (!team) continue;
        const auto teamRow = team->AttributeStaticData();
        // A team bonus counts only when its tags match those of the character row, so a fighter
        // without a row gets none.
        if (teamRow && row && team->CheckTags(row->Tags)) {
            Attr->CalculateAttr(teamRow, 1.0f);
        }
    }
    for (const auto& [stackType, status] : StatusMap) {
        const Game::StatusStaticData* statusRow = status ? status->StatusRow() : nullptr;
        if (!statusRow) continue;
        // Only a stacking status scales with its count: AttributeRate 0.5 held 3 times is added at
        // 1.5. A status that does not stack its attributes is added at 1, whatever its count and
        // AttributeRate.
        const float rate =
            statusRow->AttributeStack ? statusRow->AttributeRate * static_cast<float>(status->StackCount) : 1.0f;
        Attr->CalculateAttr(statusRow->AttributeStaticData(), rate);
    }
    if (EquipingPet && EquipingPet->PetData) {
        Attr->CalculateAttr(EquipingPet->PetData->AttributeStaticData(), 1.0f);
    }
    // A battle buff of nothing adds nothing to any value the set gives: its blank row is not summed.
    if (ExBuff->CRT_RATE != 0 || ExBuff->DEF_RATE != 0 || ExBuff->HP_RATE != 0 || ExBuff->ATK_RATE != 0)
        Attr->CalculateAttr(ExBuff, 1.0f);
    // Applied after all the sums, so that it replaces the summed maximum. It holds only from 1
    // upward and only for a fighter built from its row; a set based on RAttr keeps the summed
    // value.
    if (DynamicMaxHP >= 1 && useRow) {
        Attr->SetMaxHP(DynamicMaxHP);
    }
    // Team bonuses and a pet are read through records of their own: a set that holds any is rebuilt every time.
    AttributeBuild& build = attributeBuild_;
    build.known = TeamAttributeList.empty() && !(EquipingPet && EquipingPet->PetData);
    build.set = Attr.get();
    // Read after the last write to Attr, so that the noted version belongs to the finished set.
    build.setVersion = Attr->Version();
    build.tables = StaticTableGeneration();
    build.statuses = StatusMap.Version();
    build.row = row;
    build.base = RAttr.get();
    build.baseVersion = RAttr ? RAttr->Version() : 0;
    build.buff = BattleBuff.get();
    // The buff's values are copied as well as its address, because the same object can be edited
    // in place and its address would not show that.
    build.buffCrt = BattleBuff ? BattleBuff->CRT : 0;
    build.buffDef = BattleBuff ? BattleBuff->DEF : 0;
    build.buffSta = BattleBuff && BattleBuff->UseSTAItem;
    build.buffAtk = BattleBuff && BattleBuff->UseATKItem;
    build.dynamicMaxHP = DynamicMaxHP;
}

// Tells whether Attr is still what ResetAttribute would make, apart from the status change in
// progress. The caller passes the map version from before its change, since the map has already
// moved on: with a build noted at version 7 and an add that makes it 8, 7 is the number to
// compare. A new input of ResetAttribute must be noted in the build and compared here too, or a
// stale set would be kept.
bool CharacterData::AttributeBuildHolds(std::uint64_t statusesBefore) const {
    const AttributeBuild& build = attributeBuild_;
    if (!build.known || build.set != Attr.get() || build.setVersion != Attr->Version() ||
        build.statuses != statusesBefore || build.tables != StaticTableGeneration() ||
        build.dynamicMaxHP != DynamicMaxHP || build.base != RAttr.get() ||
        (RAttr && build.baseVersion != RAttr->Version()) || build.buff != BattleBuff.get())
        return false;
    if (BattleBuff && (build.buffCrt != BattleBuff->CRT || build.buffDef != BattleBuff->DEF ||
                       build.buffSta != BattleBuff->UseSTAItem || build.buffAtk != BattleBuff->UseATKItem))
        return false;
    // Teams and the pet are tested again as they are now: one added after the build would not show
    // in the noted fields.
    return TeamAttributeList.empty() && !(EquipingPet && EquipingPet->PetData) && build.row == CharacterRow();
}

// Returns the rate and writes the level it was taken at to the level parameter, so callers need no
// second lookup.
float CharacterData::GetSkillRate(const SkillStaticData* skill, int& level) const {
    // The kept answer: a handful of compares and a short walk of the rates asked for.
    const SkillRates& kept = skillRates_;
    const AttributeStaticData* row = Attr ? Attr->AttributeStaticData() : nullptr;
    // The kept rates hold only while every input is unchanged. The SKILLUP text is compared
    // besides the row's address, since an attribute row can get new contents at the same address.
    // The table generation protects the comparison by skill address: after a reload another
    // skill's row could lie where an old one was. The relaxed load only compares a counter and
    // orders no other memory between threads.
    if (skill != nullptr && kept.known && kept.tables == StaticTableGeneration() &&
        kept.learnedEdits == learnedSkillEdits_.load(std::memory_order_relaxed) && kept.level == LV &&
        kept.row == row && (!row || SameText(kept.skillUps, row->SKILLUP))) {
        for (const auto& entry : kept.rates) {
            if (entry.skill == skill) {
                level = entry.level;
                return entry.rate;
            }
        }
    }
    return FindSkillRate(skill, level);
}

// The slower path behind GetSkillRate. A null skill gives LV and rate 1 without being kept. When
// any input has moved, the kept list is emptied and its key noted anew, so entries worked out
// under different inputs do not mix.
[[gnu::noinline]] float CharacterData::FindSkillRate(const SkillStaticData* skill, int& level) const {
    if (skill == nullptr) {
        level = LV;
        return 1.0f;
    }
    SkillRates& kept = skillRates_;
    const std::uint64_t tables = StaticTableGeneration();
    const std::uint64_t edits = learnedSkillEdits_.load(std::memory_order_relaxed);
    const AttributeStaticData* row = Attr ? Attr->AttributeStaticData() : nullptr;
    if (!kept.known || kept.tables != tables || kept.learnedEdits != edits || kept.level != LV || kept.row != row ||
        (row && !SameText(kept.skillUps, row->SKILLUP))) {
        kept.known = true;
        kept.tables = tables;
        kept.learnedEdits = edits;
        kept.level = LV;
        kept.row = row;
        kept.skillUps = row ? row->SKILLUP : std::string();
        kept.rates.clear();
    }
    // Must run before the entry is stored, because it also fills in the level that goes into that
    // entry.
    const float rate = WorkOutSkillRate(*skill, level);
    kept.rates.push_back({skill, rate, level});
    return rate;
}

// Finds the level the skill counts at, then reads the rate from its level group. A learned skill
// at level 5 with a SKILLUP entry of 2 is read at level 7; a skill not learned starts from LV.
float CharacterData::WorkOutSkillRate(const SkillStaticData& skillRow, int& level) const {
    const SkillStaticData* skill = &skillRow;
    const SkillStaticData* inUse = skill;
    // Declared out here because inUse may point to this row until the return; inside the branch it
    // would be released too early.
    std::shared_ptr<SkillStaticData> firstStep;
    auto findLearned = [this](const std::string& id) -> const SkillData* {
        for (const auto& learned : UsedSkills) {
            if (learned && learned->Genre == id) return learned.get();
        }
        return nullptr;
    };
    // The skill's own learned record comes first; the first combo step is asked only when there is
    // none and the skill belongs to the combo.
    const SkillData* found = findLearned(skill->ID);
    if (found == nullptr && !_NormalSkillList.empty() && Contains(_NormalSkillList, skill->ID)) {
        // Every step of the normal combo uses the first step's level and level group.
        firstStep = SkillStaticData::GetStaticData(_NormalSkillList.front());
        if (firstStep) {
            inUse = firstStep.get();
            found = findLearned(firstStep->ID);
        }
    }
    level = found != nullptr ? found->Level : LV;
    const auto& row = *Attr->AttributeStaticData();
    if (!row.SKILLUP.empty()) {
        const auto ups = row.Skill_LvUpMap();
        // Looked up under the skill in use, so a later combo step that falls back gets the bonus
        // of the first step and not one listed under its own id.
        const auto up = ups.find(inUse->ID);
        if (up != ups.end()) {
            level += up->second;
        }
    }
    return SkillLevelGroupStaticData::GetRate(inUse->LevelGroup, level);
}

// Pairs the five rates with the used skills by position: C1 belongs to the first, C5 to the fifth.
// A null skill keeps its place, so those after it do not move up. It reads Attr, and
// ResetAttribute does not call it, so it has to be run again after a rebuild for the map to
// follow.
void CharacterData::CalculatSkillPlusRate() {
    SkillPlusRate.clear();
    const auto& row = *Attr->AttributeStaticData();
    const float rates[5] = {row.C1_PlusRate, row.C2_PlusRate, row.C3_PlusRate, row.C4_PlusRate, row.C5_PlusRate};
    for (std::size_t k = 0; k < 5 && k < UsedSkills.size(); ++k) {
        if (rates[k] > 0 && UsedSkills[k]) {
            SkillPlusRate[UsedSkills[k]->Genre] = rates[k];
        }
    }
}

// Spreads a skill's bonus over its hits, so that the whole skill gains it once: 0.3 on a skill of
// 3 hits gives 0.1 for each. A skill with no entry gains 0.
float CharacterData::GetDamagePlusRate(const SkillTriggerStaticData& trigger) const {
    const auto it = SkillPlusRate.find(trigger.SKILL_ID);
    if (it == SkillPlusRate.end()) {
        return 0;
    }
    const auto skill = trigger.SkillStaticData();
    // A skill without hits counts as one hit.
    const int hits = skill && skill->HitCount > 0 ? skill->HitCount : 1;
    return it->second / static_cast<float>(hits);
}

// ---- element rates and resistance ----------------------------------------------------------------------------------

namespace {

// The six elements in the order the rate walks them, with their columns and buff-side and debuff-side numbers.
struct ElementColumn {
    const char* name;
    int buffNumber;
    int debuffNumber;
    // Pointers to members let one loop read the right column from any attribute row, as in
    // from.*e.master.
    float AttributeStaticData::*master;
    float AttributeStaticData::*resist;
};

constexpr ElementColumn kElements[] = {
    {"Light", 2, 9, &AttributeStaticData::MASTER_LIGHT, &AttributeStaticData::RESIST_LIGHT},
    {"Dark", 3, 10, &AttributeStaticData::MASTER_DARK, &AttributeStaticData::RESIST_DARK},
    {"Fire", 4, 11, &AttributeStaticData::MASTER_FIRE, &AttributeStaticData::RESIST_FIRE},
    {"Water", 5, 12, &AttributeStaticData::MASTER_WATER, &AttributeStaticData::RESIST_WATER},
    {"Thunder", 6, 13, &AttributeStaticData::MASTER_THUNDER, &AttributeStaticData::RESIST_THUNDER},
    {"Wind", 7, 14, &AttributeStaticData::MASTER_WIND, &AttributeStaticData::RESIST_WIND},
};

// Bits 9 to 14, one for each debuff number in the table. Masking a type list with this leaves its
// elements and drops the other numbers, such as 0 and 8.
constexpr std::uint64_t kDebuffBits = [] {
    std::uint64_t bits = 0;
    for (const auto& e : kElements)
        bits |= std::uint64_t{1} << e.debuffNumber;
    return bits;
}();
// The same for the buff side: bits 2 to 7.
constexpr std::uint64_t kBuffBits = [] {
    std::uint64_t bits = 0;
    for (const auto& e : kElements)
        bits |= std::uint64_t{1} << e.buffNumber;
    return bits;
}();
// Both sides number the elements consecutively in the order of kElements, so the set bits of a list, lowest first,
// walk its elements in that order.
constexpr bool ElementsNumberedInOrder() {
    for (int i = 0; i < 6; ++i)
        if (kElements[i].buffNumber != kElements[0].buffNumber + i ||
            kElements[i].debuffNumber != kElements[0].debuffNumber + i)
            return false;
    return true;
}
// The bit walks below find a table entry by subtracting the first element's number. Reordering or
// renumbering the table without care would pair a number with another element's columns; this
// stops the build instead.
static_assert(ElementsNumberedInOrder());

// The debuff elements listed, lowest number first: the source's mastery less the fighter's resistance, at least -1,
// summed; an element a held status resists adds nothing.
[[gnu::always_inline]] inline float DebuffSum(const AttributeStaticData& from, const AttributeStaticData& own,
                                              std::uint64_t listed, std::uint64_t resisted) {
    float rate = 0;
    // Clearing the lowest set bit on each round visits only the listed elements, in table order.
    for (; listed != 0; listed &= listed - 1) {
        const int number = std::countr_zero(listed);
        if (((resisted >> number) & 1) != 0) continue;
        // Number 11 less the first debuff number 9 gives index 2, which is Fire. With mastery 0.2
        // and resistance 1.5 the difference of -1.3 is raised to -1 before it is added.
        const ElementColumn& e = kElements[number - kElements[0].debuffNumber];
        rate += std::max(from.*e.master - own.*e.resist, -1.0f);
    }
    return rate;
}

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF.
    for (auto& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

float CharacterData::GetElementDamageRate(const CharacterData* source, const std::vector<std::string>& types,
                                          bool average, std::vector<std::string>* log) const {
    return GetElementDamageRate(source, TypeNumbers::Of(types), average, log);
}

float CharacterData::GetElementDamageRate(const CharacterData* source, const TypeNumbers& types, bool average,
                                          std::vector<std::string>* log) const {
    // The rate asks for a dozen numbers per hit: the list's numbers answer them all.
    const auto has = [bits = types.bits](int number) { return ((bits >> number) & 1) != 0; };
    // Decided before either fighter's attributes are read: without a source, or with number 0 in
    // the list, the rate is a plain 1.
    if (source == nullptr || has(0)) {
        return 1.0f;
    }
    const auto& from = *source->Attr->AttributeStaticData();
    // This branch and the logged one below are two forms of one rule and must give the same rate;
    // a change to either belongs in both, and in the short form in the skill overload.
    if (log == nullptr) {
        // The same steps over the list's element bits only (the rate asks for one or two elements a hit, of six).
        if (source == this) {
            // The last element listed gives the rate.
            const std::uint64_t listed = types.bits & kBuffBits;
            if (listed == 0) return has(1) ? 1.0f : 0.0f;
            const int count = std::popcount(listed);
            // The highest set bit is the last element in table order, as in the logged loop where
            // each element overwrites the one before. For numbers 2 and 4 the bit width is 5, and
            // 5 - 1 - 2 gives index 2, Fire; average then divides its mastery by 2.
            const float rate = from.*kElements[std::bit_width(listed) - 1 - kElements[0].buffNumber].master;
            return average ? rate / static_cast<float>(count) : rate;
        }
        std::uint64_t listed = types.bits & kDebuffBits;
        if (listed == 0) return 0.0f;
        const float rate = DebuffSum(from, *Attr->AttributeStaticData(), listed, Resistances().numbers);
        // The divisor counts the resisted elements as well: two listed, one resisted and the other
        // worth 0.6, average to 0.3.
        return average ? rate / static_cast<float>(std::popcount(listed)) : rate;
    }
    float rate = 0;
    int count = 0;
    if (source == this) {
        for (const auto& e : kElements) {
            if (!has(e.buffNumber)) continue;
            ++count;
            rate = from.*e.master;
            if (log != nullptr) {
                const char* gap = std::string_view(e.name) == "Light" ? "" : " ";
                log->push_back("MagicDamageRate" + std::string(gap) + TextFormat::GeneralFloat(rate) + " = MASTER_" +
                               Upper(e.name) + " " + TextFormat::GeneralFloat(from.*e.master));
            }
        }
        if (has(1) && count == 0) {
            rate = 1.0f;
            if (log != nullptr) log->push_back("MagicDamageRate 1 = Physical_Buff");
        }
    } else {
        const auto& own = *Attr->AttributeStaticData();
        // A debuff element is resisted when a held status lists its number (its text is that number written plainly).
        const std::uint64_t resisted = (types.bits & kDebuffBits) != 0 ? Resistances().numbers : 0;
        for (const auto& e : kElements) {
            if (!has(e.debuffNumber)) continue;
            // Counted before the resistance test, so that a resisted element still takes part in
            // the average.
            ++count;
            if (((resisted >> e.debuffNumber) & 1) != 0) {
                if (log != nullptr) log->push_back(std::string("免疫屬性 ") + e.name + "_Debuff");
                continue;
            }
            rate += std::max(from.*e.master - own.*e.resist, -1.0f);
        }
        if (has(8) && count == 0) {
            rate = 0;
            if (log != nullptr)
                log->push_back("MagicDamageRate " + TextFormat::GeneralFloat(rate) + " = Physical_Debuff");
        }
    }
    return count > 0 && average ? rate / static_cast<float>(count) : rate;
}

// The average argument is ignored and the list form is called without averaging, so a skill with
// two elements gets their sum. A null skill is rated as an empty type list.
float CharacterData::GetElementDamageRate(const CharacterData* source, const SkillStaticData* skill, bool /*average*/,
                                          std::vector<std::string>* log) const {
    if (skill == nullptr) {
        return GetElementDamageRate(source, TypeNumbers{}, false, log);
    }
    // Such a skill takes the source's element in place of its own types. A source whose element is
    // 0 has none to give, and the skill's own types are used.
    if (skill->IsOverwriteByCharacter && source != nullptr && source->CharacterElement() != 0) {
        return GetElementDamageRate(source, TypeNumbers::OfNumber(source->CharacterElement()), false, log);
    }
    // A hit on another fighter without a log (every hit but the editor's) takes the list form's steps here.
    if (log == nullptr && source != nullptr && source != this) {
        const std::uint64_t bits = skill->TypeSet().bits;
        if ((bits & 1) != 0) return 1.0f;
        const std::uint64_t listed = bits & kDebuffBits;
        if (listed == 0) return 0.0f;
        return DebuffSum(*source->Attr->AttributeStaticData(), *Attr->AttributeStaticData(), listed,
                         Resistances().numbers);
    }
    return GetElementDamageRate(source, skill->TypeSet(), false, log);
}

// Collects what the held statuses resist: plain numbers as bits, other texts in a list. The map
// version and the table generation are noted because either can change the result. A plain number
// is used as a shift count, so it has to be below 64.
const CharacterData::HeldResistances& CharacterData::GatherResistances() const {
    HeldResistances& held = resistances_;
    held.gathered = true;
    held.tables = StaticTableGeneration();
    held.statuses = StatusMap.Version();
    held.numbers = 0;
    held.others.clear();
    for (const auto& [stackType, status] : StatusMap) {
        const Game::StatusStaticData* row = status ? status->StatusRow() : nullptr;
        if (!row) continue;
        for (const auto& type : row->RESISTANCE_TYPEs()) {
            const int number = TypeNumbers::PlainNumber(type);
            if (number >= 0)
                held.numbers |= std::uint64_t{1} << number;
            else
                held.others.push_back(type);
        }
    }
    return held;
}

bool CharacterData::IsImmunity(const std::vector<std::string>& types) const {
    return IsImmunity(types, TypeNumbers::Of(types));
}

// The whole list is resisted only when each of its types is; an empty list is not resisted. The
// numbers must have been made from the same types, as only one of the two arguments is looked at
// when all are plain. With 9 and 11 asked and only 9 held, bit 11 is left over and the answer is
// false.
bool CharacterData::IsImmunity(std::span<const std::string> types, const TypeNumbers& numbers) const {
    if (types.empty()) {
        return false;
    }
    if (numbers.allPlain) {
        // Resisted when every number is among the held statuses' numbers.
        return (numbers.bits & ~Resistances().numbers) == 0;
    }
    // Taken when some type is not a plain number; the single-type form then chooses between bits
    // and texts for each.
    for (const auto& type : types) {
        if (!IsImmunity(type)) return false;
    }
    return true;
}

bool CharacterData::IsImmunity(std::string_view type) const {
    // Resisted when any held status lists the type among its resistance types.
    const HeldResistances& held = Resistances();
    const int number = TypeNumbers::PlainNumber(type);
    if (number >= 0) return ((held.numbers >> number) & 1) != 0;
    return Contains(held.others, type);
}

// Answers as the text form does for row.TYPE, using the number the row already offers instead of
// reading the text again.
bool CharacterData::IsImmunity(const Game::StatusStaticData& row) const {
    const HeldResistances& held = Resistances();
    const int number = row.PlainType();
    if (number >= 0) return ((held.numbers >> number) & 1) != 0;
    return Contains(held.others, row.TYPE);
}

bool CharacterData::IsAttributeImmunity(const StatusData& status) const {
    const Game::StatusStaticData* row = status.StatusRow();
    return row && IsAttributeImmunity(*row);
}

// Only the row's first tag is looked up. A match is a chance and not a fact: with 0.25 the roll
// succeeds about one time in four, so repeated calls can differ and a caller should ask once per
// attempt. Without a tag or a match no random number is drawn.
bool CharacterData::IsAttributeImmunity(const Game::StatusStaticData& row) const {
    if (row.TagSet().empty()) {
        return false;
    }
    const auto& map = Attr->AttributeStaticData()->ImmunityMap();
    const auto it = map.find(row.TagSet().front());
    if (it == map.end()) {
        return false;
    }
    return MathHelper::RandomFloat(0.0f, 1.0f) <= it->second;
}

bool CharacterData::HasImmunityAllBuff() const {
    for (const auto& id : Attr->AttributeStaticData()->BONUS_SKILLs()) {
        const auto bonus = BonusSkillStaticData::GetStaticData(id);
        if (!bonus) continue;
        for (const auto& statusId : bonus->StatusList()) {
            const auto status = StatusStaticData::GetStaticData(statusId);
            if (!status) continue;
            const auto limits = status->AttributeStaticData()->ImmunityStatusAnimationLimitTypes();
            // Both limits must come from the same status; Freeze on one bonus status and Daze on
            // another do not count.
            if (Contains(limits, "Freeze") && Contains(limits, "Daze")) return true;
        }
    }
    return false;
}

// ---- hit points ----------------------------------------------------------------------------------------------------

std::int64_t CharacterData::MaxHP() const {
    return Attr->MAX_HP();
}

void CharacterData::ResetHP() {
    HP = MaxHP();
}

bool CharacterData::IsFullHP() const {
    return HP == MaxHP();
}

// Attr changes at once, and the stored value lets ResetAttribute apply it again for a fighter
// built from its row. Current HP is not adjusted here.
void CharacterData::DirectSetDynamicMaxHP(std::int64_t value) {
    Attr->SetMaxHP(value);
    DynamicMaxHP = value;
}

// Returns the part of a change that reaches HP. Heals, and damage without a working shell, pass
// unchanged; damage of an element that cannot hit the shell becomes 0.
std::int64_t CharacterData::ProcessShellAddHP(std::int64_t change, int element) {
    if (change >= 0 || !ShellStatus || !ShellStatus->CanShell()) {
        return change;
    }
    const auto row = ShellStatus->StatusStaticData();
    if (row && !row->CheckCanHitShellElement(element)) {
        return 0;
    }
    // The lowest 64-bit value has no positive counterpart and negating it would overflow, so it is
    // taken as the highest value.
    const std::int64_t damage =
        change == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -change;
    return -ShellStatus->ShellDamage(damage);
}

// Returns the change left after the shell, not the amount HP moved by: at 10 HP without a shell, a
// change of -25 leaves 0 HP and returns -25.
std::int64_t CharacterData::AddHP(std::int64_t change, int element) {
    const std::int64_t passed = ProcessShellAddHP(change, element);
    HP = SaturatingAdd(HP, passed);
    const std::int64_t max = MaxHP();
    if (HP > max) {
        HP = max;
    } else if (HP < 0) {
        HP = 0;
    }
    return passed;
}

// The status row decides which counter is set: a row with HPShell of 1 or more uses hit points,
// any other or a missing row uses hits. A hit count is first brought into the int range.
void CharacterData::DirectSetShellValue(std::int64_t value) {
    if (!ShellStatus) {
        return;
    }
    const auto row = ShellStatus->StatusStaticData();
    if (!row || row->HPShell < 1) {
        ShellStatus->HitCountShell = FloatMath::Saturate<int>(static_cast<double>(value));
    } else {
        ShellStatus->HPShell = value;
    }
}

// Must be called after the rebuild, as it reads the new maximum itself. It keeps the share of HP
// and adds the heal rate to it: 50 of 100 with a heal rate of 0.25 and a new maximum of 200 gives
// 0.75 of 200, which is 150. The result is cut to the new maximum.
void CharacterData::RescaleHP(std::int64_t oldMax, float healRate) {
    const std::int64_t newMax = MaxHP();
    if (oldMax < 1) {
        // Without an old maximum there is no share to keep: HP stays, clamped to the new maximum.
        HP = std::min(HP, newMax);
        return;
    }
    const float share = static_cast<float>(HP) / static_cast<float>(oldMax) + healRate;
    HP = std::min(FloatMath::TruncToInt64(share * static_cast<float>(newMax)), newMax);
}

// ---- statuses ------------------------------------------------------------------------------------------------------

namespace {
// A status of the row gains the record held in its slot (of the held row) a stack instead of being stored.
bool StacksOn(const Game::StatusStaticData* heldRow, const Game::StatusStaticData& row) {
    return heldRow && heldRow->STACK_LEVEL == row.STACK_LEVEL && row.STACK_COUNT >= 2;
}
} // namespace

// The status parameter is also a result: afterwards it refers to the record the slot keeps, which
// is the older one when the status stacked.
void CharacterData::AddStatus(std::shared_ptr<StatusData>& status, const StatusEndCallback& onEnd) {
    // The rows are read without shared copies: the records hold them.
    const Game::StatusStaticData* row = status ? status->StatusRow() : nullptr;
    if (!row) {
        eng::log::Error("CharacterData {}: a status without a status row is not added", StaticID);
        return;
    }
    AddStatus(status, *row, onEnd);
}

// newRow must be the row of status itself. The row returned is that of the stored record, which
// can differ from newRow after a stack.
const Game::StatusStaticData& CharacterData::AddStatus(std::shared_ptr<StatusData>& status,
                                                       const Game::StatusStaticData& newRow,
                                                       const StatusEndCallback& onEnd) {
    const Game::StatusStaticData* row = &newRow;
    const std::string& stackType = row->STACK_TYPE;
    // Taken before the map is touched, because AttributeBuildHolds needs the version the last
    // build was made with.
    const std::uint64_t statusesBefore = StatusMap.Version();
    auto held = StatusMap.find(stackType);
    const Game::StatusStaticData* heldRow =
        held != StatusMap.end() && held->second ? held->second->StatusRow() : nullptr;
    // The status held in the slot, stacked or replaced, and the new one add nothing to the set.
    const bool addsNoAttribute = row->AddsNoAttributes() && (!heldRow || heldRow->AddsNoAttributes());
    // The row of the record the slot keeps: the held one's when it gains a stack, else the new one's.
    const Game::StatusStaticData* storedRow = row;
    if (StacksOn(heldRow, *row)) {
        // A stack more on the held record: the map's entries stay as they are (and so does its version).
        held->second->StackCount = std::min(held->second->StackCount + 1, row->STACK_COUNT);
        // The end time is renewed even when the count is full: held at 3 with STACK_COUNT 3, the
        // status stays at 3 and lasts until the new time.
        held->second->EndTime = status->EndTime;
        status = held->second;
        storedRow = heldRow;
    } else {
        // The replaced record is still in the map while the callback runs, and its id and stack
        // count are reported before it is overwritten.
        if (held != StatusMap.end() && held->second && onEnd) {
            onEnd(held->second->StatusStaticID, held->second->StackCount);
        }
        // The callback may have changed the map: the slot is found again.
        std::shared_ptr<StatusData>& slot = StatusMap[stackType];
        slot = status;
        status = slot;
    }
    FinishAdd(status, *storedRow, addsNoAttribute, statusesBefore);
    return *storedRow;
}

// Finds the slot a status of this row would stack on. The position is good only as long as the map
// keeps the version returned with it; an empty result means the status would be stored or would
// replace another.
CharacterData::StackSlot CharacterData::StackedSlot(const Game::StatusStaticData& row) const {
    const auto held = StatusMap.find(row.STACK_TYPE);
    const Game::StatusStaticData* heldRow =
        held != StatusMap.end() && held->second ? held->second->StatusRow() : nullptr;
    if (!StacksOn(heldRow, row)) return {};
    return {heldRow, static_cast<std::size_t>(held - StatusMap.begin()), StatusMap.Version()};
}

// Adds a stack without a new status record. Null means there is nothing to stack on: held is then
// untouched, and AddStatus is the way to add the status. A slot found earlier is not compared with
// row again, so it must come from StackedSlot for the same row.
const Game::StatusStaticData* CharacterData::AddStack(const StackSlot& found, const Game::StatusStaticData& row,
                                                      float endTime, std::shared_ptr<StatusData>& held) {
    // A slot from an older map version, or one out of range, is looked up afresh, since its
    // position may now belong to another status.
    const StackSlot slot = found.heldRow && found.statuses == StatusMap.Version() && found.entry < StatusMap.size()
                               ? found
                               : StackedSlot(row);
    const Game::StatusStaticData* heldRow = slot.heldRow;
    if (!heldRow) {
        return nullptr;
    }
    // What AddStatus does when the status stacks, where the status's own record would only hand over its end time.
    const std::uint64_t statusesBefore = StatusMap.Version();
    held = (StatusMap.begin() + static_cast<std::ptrdiff_t>(slot.entry))->second;
    const bool addsNoAttribute = row.AddsNoAttributes() && heldRow->AddsNoAttributes();
    held->StackCount = std::min(held->StackCount + 1, row.STACK_COUNT);
    held->EndTime = endTime;
    FinishAdd(held, *heldRow, addsNoAttribute, statusesBefore);
    return heldRow;
}

// The shared end of AddStatus and AddStack. The old maximum has to be read before the rebuild, or
// RescaleHP would compare the new maximum with itself. A heal rate calls for rescaling even when
// the maximum stays: at 40 of 100 a rate of 0.25 gives 65.
void CharacterData::FinishAdd(const std::shared_ptr<StatusData>& stored, const Game::StatusStaticData& storedRow,
                              bool addsNoAttribute, std::uint64_t statusesBefore) {
    if (storedRow.GivesShell()) {
        ShellStatus = stored;
    }
    const std::int64_t oldMax = MaxHP();
    RebuildAfterStatusChange(addsNoAttribute, statusesBefore);
    if (StatusData::ChangesMaxHP(storedRow) || storedRow.HealHPRate != 0) {
        RescaleHP(oldMax, storedRow.HealHPRate);
    }
    if (storedRow.PowerValue != 0) {
        AddPowerSkillValue(storedRow.PowerValue);
    }
}

// Takes one stack off the slot with the status's stack type. The record held there need not be the
// one passed in, since only the type is matched.
void CharacterData::RemoveStatus(const std::shared_ptr<StatusData>& status, const StatusEndCallback& onEnd) {
    const auto row = status ? status->StatusStaticData() : nullptr;
    if (!row) {
        return;
    }
    const std::uint64_t statusesBefore = StatusMap.Version();
    const auto held = StatusMap.find(row->STACK_TYPE);
    const auto heldRow = held != StatusMap.end() && held->second ? held->second->StatusStaticData() : nullptr;
    const bool addsNoAttribute = row->AddsNoAttributes() && (!heldRow || heldRow->AddsNoAttributes());
    if (held != StatusMap.end()) {
        // A count of 3 becomes 2 and the record stays; a count of 1 becomes 0 and the slot is
        // erased.
        if (held->second && --held->second->StackCount <= 0) {
            StatusMap.erase(held);
        } else if (!held->second) {
            StatusMap.erase(held);
        }
        // Reported for each removal from an occupied slot, including one that leaves stacks
        // behind. When the record passed in is the held one, its count has just been lowered, so a
        // last stack shows 0 and is reported as 1.
        if (onEnd) {
            onEnd(status->StatusStaticID, std::max(1, status->StackCount));
        }
    }
    if (status->IsShell()) {
        ShellStatus = nullptr;
    }
    const std::int64_t oldMax = MaxHP();
    RebuildAfterStatusChange(addsNoAttribute, statusesBefore);
    // Only the share of HP is kept here; a removal brings no heal, hence the rate of 0.
    if (status->IsMaxHPChange()) {
        RescaleHP(oldMax, 0.0f);
    }
}

// Skips the rebuild when the statuses involved add nothing and the rest of the build still holds.
// Moving the noted map version on is part of the shortcut: without it the next status change would
// find an old version and rebuild for nothing.
void CharacterData::RebuildAfterStatusChange(bool addsNoAttribute, std::uint64_t statusesBefore) {
    if (addsNoAttribute && AttributeBuildHolds(statusesBefore)) {
        // The set is what a rebuild would make: only the status map moved on.
        attributeBuild_.statuses = StatusMap.Version();
        return;
    }
    ResetAttribute();
}

// ---- power value ---------------------------------------------------------------------------------------------------

void CharacterData::AddPowerSkillValue(float amount) {
    // Only players gather power. A player whose power-up status cannot be found gathers none
    // either.
    if (!IsPlayer()) {
        return;
    }
    const auto& stackType = PowerSkillStatusID();
    if (!stackType) {
        return;
    }
    // A running power-up status takes no gain.
    if (amount > 0 && StatusMap.count(*stackType) != 0) {
        return;
    }
    const float max = PublicVariableStaticData::MaxPowerValue();
    // The sum is kept between 0 and the maximum: with a maximum of 100, 90 plus 25 gives 100. A
    // negative amount is a cost and gets here even while the power-up status runs.
    _NowPowerSkillValue += amount;
    if (_NowPowerSkillValue > max) {
        _NowPowerSkillValue = max;
    } else if (_NowPowerSkillValue < 0) {
        _NowPowerSkillValue = 0;
    }
}

// Steps count from 1, which leaves 0 for a skill outside the combo.
int CharacterData::GetNormalSkillStep(const std::string& skillId) const {
    const auto it = std::find(_NormalSkillList.begin(), _NormalSkillList.end(), skillId);
    return it == _NormalSkillList.end() ? 0 : static_cast<int>(it - _NormalSkillList.begin()) + 1;
}

std::vector<std::shared_ptr<ItemData>>
CharacterData::CompressItemDatas(const std::vector<std::shared_ptr<ItemData>>& items) {
    std::vector<std::shared_ptr<ItemData>> out;
    out.reserve(items.size());
    int number = 0;
    for (const auto& item : items) {
        if (!item) {
            continue;
        }
        // The copies are numbered 1, 2, 3 in order; a missing entry is left out and takes no number.
        ++number;
        // The id is rewritten on a clone, so the item shared with the account keeps its own id.
        auto copy = item->Clone();
        copy->_id = std::to_string(number);
        out.push_back(std::move(copy));
    }
    return out;
}

// Swaps the equipment and the pet for renumbered clones. Afterwards their ids no longer match the
// account's items. The pet's letter id cannot equal one of the numbered ids, which consist of
// digits. Runes are left as they are.
void CharacterData::CompressCharacterData() {
    EquipItems = CompressItemDatas(EquipItems);
    if (EquipingPet) {
        EquipingPet = EquipingPet->Clone();
        EquipingPet->_id = "f";
    }
}

std::shared_ptr<CharacterData> CharacterData::Clone() const {
    return std::make_shared<CharacterData>(*this);
}

} // namespace Game
