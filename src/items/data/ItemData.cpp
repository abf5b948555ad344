/*
 * Answers questions about an owned item from its record and table row: stars, sale price,
 * experience, attributes and upgrades, and moves equipment to its next class. Most methods go
 * through ItemStaticData, which caches the row of _StaticID, and return a fallback when there is
 * no row. Attached equipment, pet and rune records supply what the table cannot know. Once a row
 * is cached, change the id through ChangeStaticID, or the old row stays in use.
 */
#include "items/data/ItemData.h"

#include "character/data/AttributeData.h"
#include "character/data/FloatMath.h"
#include "character/data/SharedServices.h"
#include "combat/data/SkillStaticData.h"
#include "engine/base/Log.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/EquipSubAttrGroupStaticData.h"
#include "items/data/ItemReferenceStaticData.h"
#include "items/data/ItemStaticData.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetStaticData.h"
#include "runes/data/RuneData.h"
#include "runes/data/RuneLevelGroupStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(ItemData, ENG_FIELD(_id), ENG_FIELD(Level), ENG_FIELD(Count), ENG_FIELD(GetCount), ENG_FIELD(Point),
                  ENG_FIELD(IsLock), ENG_FIELD(_StaticID), ENG_FIELD(EquipData), ENG_FIELD(PetData),
                  ENG_FIELD(RuneData), ENG_FIELD(EquipRoleID), ENG_FIELD(EquipPart), ENG_FIELD(IsNew),
                  ENG_FIELD(IsLikeItem))

namespace {

// A missing row or an empty GemHole counts as 0 without asking for the hole list.
int HoleCount(const std::shared_ptr<EquipStaticData>& row) {
    return row && !row->GemHole.empty() ? static_cast<int>(row->HoleList().size()) : 0;
}

} // namespace

// The other constructor delegates here, so both create the set that AttributeData dereferences
// without a null test.
ItemData::ItemData() : attributes_(std::make_shared<Game::AttributeData>()) {}

// A null row leaves a default item with an empty id; getCount and point are then ignored.
ItemData::ItemData(std::shared_ptr<Game::ItemStaticData> row, int getCount, int point) : ItemData() {
    if (row) {
        _StaticID = row->ID;
        Level = 1;
        GetCount = getCount;
        Point = point;
        // Moved last, because the id is read from the row above.
        row_ = std::move(row);
    }
}

std::shared_ptr<ItemData> ItemData::CreateMoneyItem(int money) {
    auto item = std::make_shared<ItemData>();
    item->_StaticID = Game::ItemStaticData::MoneyItemID;
    item->Count = money;
    return item;
}

std::shared_ptr<ItemData> ItemData::CreateGoldItem(int gold) {
    auto item = std::make_shared<ItemData>();
    item->_StaticID = Game::ItemStaticData::GoldItemID;
    item->Count = gold;
    return item;
}

std::shared_ptr<ItemData> ItemData::Clone() const {
    return std::make_shared<ItemData>(*this);
}

void ItemData::ChangeStaticID(const std::string& id) {
    _StaticID = id;
    row_.reset();
}

// Only a found row is kept. A null result is looked up again on the next call, so an item asked
// about before its table is loaded can still find its row later.
std::shared_ptr<ItemStaticData> ItemData::ItemStaticData() const {
    if (!row_) {
        row_ = Game::ItemStaticData::GetStaticData(_StaticID);
    }
    return row_;
}

std::shared_ptr<ItemReferenceStaticData> ItemData::ItemReferenceStaticData() const {
    if (!referenceLooked_) {
        referenceLooked_ = true;
        reference_ = Game::ItemReferenceStaticData::GetStaticData(_StaticID, Level);
    }
    return reference_;
}

std::string ItemData::Name() const {
    const auto row = ItemStaticData();
    return row ? row->ItemName() : std::string();
}

std::string ItemData::NameXCount() const {
    return Name() + " x " + std::to_string(Count);
}

int ItemData::GetQuality() const {
    const auto row = ItemStaticData();
    return row ? row->Color : 0;
}

int ItemData::GetCanEquipLevel() const {
    const auto row = ItemStaticData();
    return row ? row->LEVEL : 0;
}

bool ItemData::IsEnergyItem() const {
    const auto row = ItemStaticData();
    return row && row->IsEnergyItem();
}
bool ItemData::IsBPItem() const {
    const auto row = ItemStaticData();
    return row && row->IsBP();
}
bool ItemData::IsMoneyOrGold() const {
    const auto row = ItemStaticData();
    return row && row->IsMoneyOrGold();
}
bool ItemData::IsPetType() const {
    const auto row = ItemStaticData();
    return row && row->IsPetType();
}
bool ItemData::IsRoleType() const {
    const auto row = ItemStaticData();
    return row && row->IsRoleType();
}

std::string ItemData::PetID() const {
    return PetData ? PetData->PetID : std::string();
}

// A pet record takes precedence over the item row. If the record has no class row the answer is 0,
// not the item row's StarCount.
int ItemData::NowStar() const {
    if (PetData) {
        const auto cls = PetData->PetClassRefrenceStaticData();
        return cls ? cls->NowStars : 0;
    }
    const auto row = ItemStaticData();
    return row ? row->StarCount : 0;
}

int ItemData::MaxStar() const {
    if (PetData) {
        const auto pet = PetData->PetStaticData();
        return pet ? pet->StarLimit : 0;
    }
    const auto row = ItemStaticData();
    return row ? row->StarLimit : 0;
}

std::shared_ptr<SkillStaticData> ItemData::GetSkillStaticData(int /*extraLevel*/) const {
    const auto row = ItemStaticData();
    return row && row->IsSkillType() ? SkillStaticData::GetStaticData(row->Value) : nullptr;
}

std::shared_ptr<SkillStaticData> ItemData::GetNextSkillStaticData() const {
    return GetSkillStaticData(1);
}

bool ItemData::CanEquip(const std::string& /*role*/) const {
    const auto row = ItemStaticData();
    return row && row->IsEquipType() && !row->EQUIP_ROLE.empty();
}

// Equipment and runes that carry a record sell for SOLD_MONEY times the SellRate of their level
// row, cut toward zero: 155 at a rate of 0.5 gives 77. A missing level row makes the price 0,
// while an item without a record sells for the full SOLD_MONEY.
int ItemData::SoldSingleMoeny() const {
    const auto row = ItemStaticData();
    if (!row) {
        return 0;
    }
    if (row->IsEquipType() && EquipData) {
        const auto level = EquipData->EquipLevelGroupStaticData();
        const float rate = level ? level->SellRate : 0.0f;
        return FloatMath::TruncToInt(static_cast<float>(row->SOLD_MONEY) * rate);
    }
    if (row->IsRune() && RuneData) {
        const auto level = RuneData->RuneNowLevelStaticData();
        const float rate = level ? level->SellRate : 0.0f;
        return FloatMath::TruncToInt(static_cast<float>(row->SOLD_MONEY) * rate);
    }
    return row->SOLD_MONEY;
}

// Equipment and runes with a record pass on part of their total experience on top of Exp_Lv1: with
// Exp_Lv1 100, Exp_Rate 0.5 and a total of 301, 150 is added and the result is 250. Other items
// give Exp_Lv1 alone.
int ItemData::SupportExp() const {
    const auto row = ItemStaticData();
    if (!row) {
        return 0;
    }
    int total = 0;
    if (row->IsEquipType() && EquipData) {
        total = EquipData->TotalExp();
    } else if (row->IsRune() && RuneData) {
        total = RuneData->TotalExp();
    } else {
        return row->Exp_Lv1;
    }
    const int passed = FloatMath::TruncToInt(row->Exp_Rate * static_cast<float>(total));
    // Added as double, so the sum cannot overflow int before it is limited to the int range.
    return FloatMath::Saturate<int>(static_cast<double>(row->Exp_Lv1) + passed);
}

// Each call clears and refills the same shared set, so a pointer from an earlier call, or from a
// Clone of this item, sees the new values too. Copy the values to keep them.
std::shared_ptr<Game::AttributeData> ItemData::AttributeData() const {
    attributes_->Clear();
    const auto row = ItemStaticData();
    if (row && row->IsEquipType() && EquipData) {
        attributes_->CalculateAttr(EquipData->AttributeStaticData(), 1.0f);
    }
    return attributes_;
}

std::string ItemData::GetBreakItem() const {
    const auto row = ItemStaticData();
    return row ? row->BreakItem : std::string();
}
int ItemData::GetBreakCount() const {
    const auto row = ItemStaticData();
    return row ? row->BreakCount : 0;
}
int ItemData::GetBreakNeed() const {
    const auto row = ItemStaticData();
    return row ? row->BreakNeed : 1;
}

// With an equipment record only its level row and the account level count, and a missing level row
// means the maximum is reached. Other items are at the maximum without a reference row, when that
// row says so, or when Level reaches the cap for the version.
bool ItemData::IsMaxLevel(std::string_view versionText, const LevelEventStaticData* accountLevel) const {
    if (EquipData) {
        const auto level = EquipData->EquipLevelGroupStaticData();
        return !level || level->IsMaxLevel(accountLevel);
    }
    const auto reference = ItemReferenceStaticData();
    if (!reference || reference->IsMaxLevel()) {
        return true;
    }
    return Level >= SharedServices::MaxItemLevel(versionText, _StaticID);
}

int ItemData::GetMaxLevel(std::string_view versionText) const {
    const auto reference = ItemReferenceStaticData();
    if (!reference) {
        return 0;
    }
    const int cap = SharedServices::MaxItemLevel(versionText, _StaticID);
    // The first level that either the reference row or the cap stops is the answer: with a cap of
    // 10 and no earlier stop in the row, that is 10.
    for (int level = 0; level < 100; ++level) {
        if (reference->IsMaxLevel(level) || level >= cap) {
            return level;
        }
    }
    return 0;
}

// Count is compared with MaterialCost, so this entry itself is the material being spent. Without
// checkMoney the money argument has no effect.
bool ItemData::CanUpgrade(const LevelEventStaticData* accountLevel, long long money, std::string_view versionText,
                          std::optional<float> guildCostRate, bool checkMoney) const {
    const auto reference = ItemReferenceStaticData();
    if (!reference || IsMaxLevel(versionText, accountLevel)) {
        return false;
    }
    long long cost = reference->EvolutionCostMoney;
    if (guildCostRate) {
        // The rate is the share that remains to be paid, rounded down: a cost of 1005 at 0.5
        // becomes 502.
        cost = FloatMath::FloorToInt(static_cast<float>(cost) * *guildCostRate);
    }
    return Count >= reference->MaterialCost && (!checkMoney || money >= cost);
}

// The record, the next class and its item row are all checked before the first change, so an early
// return leaves the item untouched.
void ItemData::EquipClassUp() {
    if (!EquipData) {
        return;
    }
    const auto cls = EquipData->EquipClassStaticData();
    if (!cls || cls->NextItemID.empty()) {
        // At the top class there is no next item: the item stays as it is.
        return;
    }
    const auto nextRow = Game::ItemStaticData::GetStaticData(cls->NextItemID);
    if (!nextRow) {
        eng::log::Error("Equipment class step of item {} names the missing item {}; the item keeps its class",
                        EquipData->ItemID, cls->NextItemID);
        return;
    }
    // Must be counted before the ids change, while the record still describes the old class.
    const int holesBefore = HoleCount(EquipData->EquipStaticData());
    // The item's id and the record's two ids have to move together; otherwise item row and
    // equipment row would describe different classes.
    ChangeStaticID(cls->NextItemID);
    EquipData->ItemID = cls->NextItemID;
    EquipData->EquipID = nextRow->Value;
    const auto equipRow = EquipData->EquipStaticData();
    if (equipRow) {
        // The old sub-attributes are replaced by a new set from the new row's group and count, not
        // merged with it.
        EquipData->SubAttrMap = EquipSubAttrGroupStaticData::CreateEquipSubAttrValueDataByGroup(
            equipRow->SubAttrGroup, equipRow->SubAttrCount, {});
    } else {
        EquipData->SubAttrMap.clear();
    }
    const int holesAfter = HoleCount(equipRow);
    // Adds an empty entry per extra hole, so gems already listed keep their positions: going from
    // 2 holes to 3 appends one. If the number does not grow, the list stays as it is.
    for (int i = holesBefore; i < holesAfter; ++i) {
        EquipData->GemItemIDList.emplace_back();
    }
}

} // namespace Game
