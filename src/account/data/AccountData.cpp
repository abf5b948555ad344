/*
 * Holds one player's account as a reflected record and answers questions about its roles, items,
 * scenes and stores. Parts may be null and lists may hold null entries, so methods test before use
 * and fall back to an empty, zero or null result. Entries carry ids, and their static table rows
 * are looked up on demand. AddRole and SetRoles file roles under the id of the character row,
 * which the role lookups rely on. Some getters also write: GetAccountMaxFightValue raises a stored
 * value and GetStoreSummonList sorts its list.
 */
#include "account/data/AccountData.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "account/data/AccountInfo.h"
#include "account/data/ClassStarData.h"
#include "account/data/LevelEventStaticData.h"
#include "account/data/TeamData.h"
#include "activities/data/ActivityData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "combat/data/SkillDataList.h"
#include "core/VersionControlManager.h"
#include "engine/base/Log.h"
#include "guilds/data/GuildAccountInfo.h"
#include "guilds/data/GuildActivityQuestSkillData.h"
#include "guilds/data/GuildBossContainer.h"
#include "guilds/data/GuildCheckinData.h"
#include "guilds/data/GuildData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemHelper.h"
#include "items/data/ItemReferenceStaticData.h"
#include "items/data/ItemStaticData.h"
#include "progression/data/ActivityUnlimitedTowerData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/UnlimitedTowerData.h"
#include "progression/data/UnlimitedTowerFirstKillData.h"
#include "quests/data/NewQuestReward.h"
#include "quests/data/QuestProgress.h"
#include "quests/data/TeachingData.h"
#include "roles/data/StarInfo.h"
#include "shops/data/NewStoreProducts.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/NewStoreSummonData.h"
#include "shops/data/NewStoreSummonSpecialData.h"
#include "shops/data/NewStoreSummonSpecialLoopAndOnlySetting.h"
#include "social/data/FriendData.h"

namespace Game {

ENG_RECORD_DEFINE(AccountData, ENG_FIELD(Info), ENG_FIELD(Guild), ENG_FIELD(GuildCheckinData),
                  ENG_FIELD(GuildAccountInfo), ENG_FIELD(StarInfo), ENG_FIELD(GuildActivityQuestSkillData),
                  ENG_FIELD(GuildBossContainer), ENG_FIELD(RoleMap), ENG_FIELD(Team), ENG_FIELD(ActivityDatas),
                  ENG_FIELD(Items), ENG_FIELD(Skills), ENG_FIELD(Scenes), ENG_FIELD(ClassStarList),
                  ENG_FIELD(NewQuestReward), ENG_FIELD(QuestProgress), ENG_FIELD(TeachingData),
                  ENG_FIELD(VersionControlInfo), ENG_FIELD(StoreProducts), ENG_FIELD(StoreSummonList),
                  ENG_FIELD(StoreSpecialLoopAndOnlySetting), ENG_FIELD(StoreSummonSpecialList), ENG_FIELD(Friends),
                  ENG_FIELD(UnlimitedTowerData), ENG_FIELD(ActivityUnlimitedTowerData),
                  ENG_FIELD(UnlimitedTowerFirstKillList), ENG_FIELD(ItemNextUID))

namespace {

// Accepts a number only when it fills the whole text: "27" gives 27, while "27a", " 27", empty
// text and a value too large for long long give none.
std::optional<long long> ParseId(const std::string& text) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

// Guild and StoreProducts are not made here, so code using them must expect null. The Game::
// prefix is needed where a member has the same name as its type and hides it inside the class.
AccountData::AccountData()
    : Info(std::make_shared<AccountInfo>()), StarInfo(std::make_shared<Game::StarInfo>()),
      GuildBossContainer(std::make_shared<Game::GuildBossContainer>()), Team(std::make_shared<TeamData>()),
      Skills(std::make_shared<SkillDataList>()), NewQuestReward(std::make_shared<Game::NewQuestReward>()),
      QuestProgress(std::make_shared<Game::QuestProgress>()), TeachingData(std::make_shared<Game::TeachingData>()),
      StoreSpecialLoopAndOnlySetting(std::make_shared<NewStoreSummonSpecialLoopAndOnlySetting>()),
      itemHelper_(std::make_unique<Game::ItemHelper>(Items)) {}

// Defined here, where ItemHelper is a complete type, as the owning pointer needs that to delete
// it.
AccountData::~AccountData() = default;

const std::string& AccountData::ID() const {
    // Static because a reference is returned: a local string would be gone before the caller could
    // read it.
    static const std::string empty;
    return Info ? Info->ID() : empty;
}

std::shared_ptr<LevelEventStaticData> AccountData::LastLevel() const {
    return Info ? Info->LastLevel() : nullptr;
}
std::shared_ptr<LevelEventStaticData> AccountData::NowLevel() const {
    return Info ? Info->NowLevel() : nullptr;
}
std::shared_ptr<LevelEventStaticData> AccountData::NextLevel(std::string_view versionInfo) const {
    return Info ? Info->NextLevel(versionInfo) : nullptr;
}

std::vector<std::string> AccountData::RoleIDs() const {
    std::vector<std::string> ids;
    for (const auto& [id, role] : RoleMap)
        ids.push_back(id);
    return ids;
}

const std::map<std::string, std::vector<std::string>>& AccountData::TeamMap() const {
    static const std::map<std::string, std::vector<std::string>> empty;
    return Team ? Team->TeamMap : empty;
}

std::shared_ptr<RoleData> AccountData::GetRoleDataByID(const std::string& roleId) const {
    if (roleId.empty()) return nullptr;
    auto it = RoleMap.find(roleId);
    return it == RoleMap.end() ? nullptr : it->second;
}

// Counts in the same walk order as RoleIDs, so the index fits that list as long as RoleMap has not
// changed in between; -1 when the id is absent.
int AccountData::GetRoleIndex(const std::string& roleId) const {
    int index = 0;
    for (const auto& [id, role] : RoleMap) {
        if (id == roleId) return index;
        ++index;
    }
    return -1;
}

void AccountData::AddRole(const std::shared_ptr<RoleData>& role) {
    // Keyed by the id of the role's character row; a role whose character the table lacks is not stored.
    const auto row = role ? role->CharacterStaticData() : nullptr;
    if (!row) {
        eng::log::Warning("AccountData: role '{}' has no character row and is not stored", role ? role->StaticID : "");
        return;
    }
    // A role already held under this id is replaced.
    RoleMap[row->ID] = role;
}

// Replaces the whole set. When two roles share a character row the later one stays, and roles
// without a row are dropped by AddRole.
void AccountData::SetRoles(const std::vector<std::shared_ptr<RoleData>>& roles) {
    RoleMap.clear();
    for (const auto& role : roles)
        AddRole(role);
}

float AccountData::GetAccountTotalFightValue() const {
    float total = 0;
    for (const auto& [id, role] : RoleMap)
        if (role) total += role->FightValue(this, true);
    return total;
}

// Info->FightValue is a high-water mark: it is raised here but never lowered. With 2000 stored and
// a best role of 1234.9, the result stays 2000; with 1000 stored it becomes 1234.
int AccountData::GetAccountMaxFightValue() {
    float best = 0;
    for (const auto& [id, role] : RoleMap)
        if (role) best = std::max(best, role->FV);
    // Clamped before the cast, because converting a floating value outside the range of int is
    // undefined.
    const double clamped = std::clamp<double>(std::trunc(best), 0, 2'147'483'647.0);
    if (Info && Info->FightValue < static_cast<int>(clamped)) Info->FightValue = static_cast<int>(clamped);
    return Info ? Info->FightValue : 0;
}

float AccountData::GetFightValue(const std::string& characterId) const {
    for (const auto& [id, role] : RoleMap) {
        const auto row = role ? role->CharacterStaticData() : nullptr;
        if (row && row->ID == characterId) return role->FV;
    }
    return 0;
}

// Adds a batch to the inventory, stacking where the item's row allows it. A new entry shares the
// caller's object, so a later item of the same kind, even in this batch, changes that object's
// Count.
void AccountData::MergeItems(const std::vector<std::shared_ptr<ItemData>>& items) {
    for (const auto& item : items) {
        if (!item) continue;
        const auto row = item->ItemStaticData();
        // An item without a row, or with a stack limit of 1, keeps its own entry even if the same
        // StaticID is already held.
        if (!row || row->StackLimit() == 1) {
            Items.push_back(item);
            continue;
        }
        auto owned = std::find_if(Items.begin(), Items.end(), [&](const std::shared_ptr<ItemData>& held) {
            return held && held->StaticID() == item->StaticID();
        });
        if (owned == Items.end()) {
            Items.push_back(item);
        } else {
            // Summed in long long so that the addition cannot overflow before the clamp:
            // 2147483000 + 1000 is stored as 2147483647, and 30 + 20 as 50.
            const long long sum = static_cast<long long>((*owned)->Count) + item->Count;
            (*owned)->Count = static_cast<int>(std::clamp<long long>(sum, 0, 2'147'483'647LL));
        }
    }
}

// Keeps pets, items of the equip list and anything a role wears; null entries and items without a
// row go as well.
void AccountData::RemoveNotAboutFightValueItems() {
    // Walks from the back, so an erase shifts only entries already visited. The test comes before
    // the decrement, which lets the unsigned index reach 0 and still stop: three items are visited
    // as 2, 1, 0.
    for (auto i = Items.size(); i-- > 0;) {
        const auto& item = Items[i];
        const auto row = item ? item->ItemStaticData() : nullptr;
        const bool keep = item && row && (row->IsPetType() || row->IsInEquipListItem() || !item->EquipRoleID.empty());
        if (!keep) Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Zero when the item has no reference row, and the full row cost without a guild.
int AccountData::GetUpgradeMoneyCost(const ItemData& item) const {
    const auto reference = item.ItemReferenceStaticData();
    if (!reference) return 0;
    int cost = reference->EvolutionCostMoney;
    // The guild value multiplies the cost, so it is the share left to pay: 0.5 on a cost of 25
    // gives 12.5, floored to 12.
    if (Guild)
        cost = static_cast<int>(std::floor(Guild->GetSkillValue(GuildStaticData::SkillType::UpgradeCostOff) * cost));
    return cost;
}

// Returns the counter's value before the step: at 41 it gives "41" and leaves 42. The counter is a
// field of the record, so it travels with the account data.
std::string AccountData::GetNextItemUID() {
    std::string id = std::to_string(ItemNextUID);
    ++ItemNextUID;
    return id;
}

std::shared_ptr<ClassStarData> AccountData::GetClassStarRecord(const std::string& classId, int sceneType) const {
    for (const auto& record : ClassStarList)
        if (record && record->ClassID == classId && record->Type == sceneType) return record;
    return nullptr;
}

// The first reward taken for a class and scene type creates its record. The step is appended as
// given, repeats included.
void AccountData::ClassStarGetStepReward(const std::string& classId, int sceneType, int step) {
    auto record = GetClassStarRecord(classId, sceneType);
    if (!record) {
        record = std::make_shared<ClassStarData>();
        record->ClassID = classId;
        record->Type = sceneType;
        ClassStarList.push_back(record);
    }
    record->GetRewards.push_back(step);
}

std::shared_ptr<SceneData> AccountData::GetSceneData(const std::string& sceneId) const {
    for (const auto& scene : Scenes)
        if (scene && scene->SceneID == sceneId) return scene;
    return nullptr;
}

int AccountData::GetSceneEnergy(const SceneStaticData& scene) const {
    // An unplayed scene passes null here. The temporary shared pointer lives until the call
    // returns, so the raw pointer stays valid for it.
    return scene.GetEnergy(GetSceneData(scene.ID).get(), 1);
}

// Having an entry is not enough: a scene with zero stars does not count as passed.
bool AccountData::CheckScenePass(const std::string& sceneId) const {
    const auto scene = GetSceneData(sceneId);
    return scene && scene->Star() != 0;
}

// True when the account holds an entry for a scene of this class and type. Scenes whose row is
// missing are ignored.
bool AccountData::CheckSceneOpen(const std::string& classId, int sceneType) const {
    for (const auto& scene : Scenes) {
        const auto row = scene ? SceneStaticData::GetStaticData(scene->SceneID) : nullptr;
        if (!row || row->ClassID != classId) continue;
        const int type = static_cast<int>(row->Type());
        if (type == sceneType) return true;
        // Types 1 and 4 stand in for each other, in both directions; other types must match
        // exactly.
        if (sceneType == 4 && type == 1) return true;
        if (sceneType == 1 && type == 4) return true;
    }
    return false;
}

// A held entry of an adventure scene in the class is enough; its stars are not looked at, unlike
// in CheckScenePass.
bool AccountData::IsAdventureClassScenePass(const std::string& classId) const {
    for (const auto& scene : Scenes) {
        const auto row = scene ? SceneStaticData::GetStaticData(scene->SceneID) : nullptr;
        if (row && row->ClassID == classId && row->IsAdventure()) return true;
    }
    return false;
}

// Finds the highest scene id of the type among the held entries, or empty text when none
// qualifies. Scenes outside the active version and ids that are not plain numbers are passed over.
std::string AccountData::GetLastPassSceneID(int sceneType) const {
    std::optional<long long> best;
    std::string bestId;
    for (const auto& scene : Scenes) {
        const auto row = scene ? SceneStaticData::GetStaticData(scene->SceneID) : nullptr;
        if (!row) continue;
        const int type = static_cast<int>(row->Type());
        // One-way here, unlike CheckSceneOpen: type 4 counts when 1 is asked for, but type 1 does
        // not count for 4.
        if (type != sceneType && !(sceneType == 1 && type == 4)) continue;
        if (!VersionControlManager::IsVersionActive(VersionControlInfo, row->VersionList())) continue;
        const auto id = ParseId(scene->SceneID);
        if (!id) continue;
        // Compared as numbers, since as text "9" would rank above "10".
        if (!best || *id > *best) {
            best = id;
            bestId = scene->SceneID;
        }
    }
    return bestId;
}

std::shared_ptr<NewStoreProduct> AccountData::GetStoreProduct(const std::string& storeId) const {
    if (!StoreProducts) return nullptr;
    for (const auto& product : StoreProducts->Products)
        if (product && product->StoreID == storeId) return product;
    return nullptr;
}

// Without StoreProducts the update is dropped. An unknown product is added as the caller's own
// object.
void AccountData::UpdateStoreProduct(const std::shared_ptr<NewStoreProduct>& product) {
    if (!product || !StoreProducts) return;
    auto held = GetStoreProduct(product->StoreID);
    if (!held) {
        StoreProducts->Products.push_back(product);
        return;
    }
    // The held object is changed in place rather than replaced, so pointers handed out by
    // GetStoreProduct see the new counts and times.
    held->BuyCount = product->BuyCount;
    held->SpCount = product->SpCount;
    held->DisCount = product->DisCount;
    held->FreeCount = product->FreeCount;
    held->AccumulateBuyCount = product->AccumulateBuyCount;
    held->LastBuyTime = product->LastBuyTime;
    held->LastFreeTime = product->LastFreeTime;
    held->LastReset = product->LastReset;
}

// Prices the next purchase, not the last one: with a BuyCount of 2 it asks the row for the third
// price. The discount is looked up by its own counter, DisCount + 1.
int AccountData::GetStorePrice(const NewStoreStaticData& row) const {
    const auto product = GetStoreProduct(row.ID);
    const int price = row.GetPrice(product ? product->BuyCount + 1 : 1);
    const int special = product ? product->DisCount + 1 : 1;
    const auto discount = GetStoreSummonSpecialData(row.ID, special);
    // Written as a negated "less than" so that a NaN discount also falls back to the full price.
    if (!discount || !(discount->Discount < 1.0f)) return price;
    // Single precision, as the stores compute it: floor(floor(discount x price x 100) x 0.01).
    const float hundredths = std::floor(discount->Discount * static_cast<float>(price) * 100.0f);
    // For a discount of 0.75 on a price of 50, hundredths is 3750 and the result 37.5 is floored
    // to 37.
    return static_cast<int>(std::floor(hundredths * 0.01f));
}

std::shared_ptr<NewStoreSummonSpecialData> AccountData::GetStoreSummonSpecialData(const std::string& storeId,
                                                                                  int buyCount) const {
    for (const auto& special : StoreSummonSpecialList)
        if (special && special->StoreID == storeId && special->BuyCount == buyCount) return special;
    return nullptr;
}

std::shared_ptr<NewStoreReset> AccountData::GetStoreResetData(int storeType) const {
    return StoreProducts ? StoreProducts->GetResetData(storeType) : nullptr;
}

// Sorts the member itself and returns a reference to it, so it is not const and later changes to
// the list show through. Null entries sort as index 0, and equal indexes keep their order.
const std::vector<std::shared_ptr<NewStoreSummonData>>& AccountData::GetStoreSummonList() {
    std::stable_sort(StoreSummonList.begin(), StoreSummonList.end(),
                     [](const auto& a, const auto& b) { return (a ? a->Index : 0) < (b ? b->Index : 0); });
    return StoreSummonList;
}

// None means there is no setting object or that the setting itself gives no list.
std::optional<std::vector<std::string>> AccountData::StoreSpecialLoopList() const {
    return StoreSpecialLoopAndOnlySetting ? StoreSpecialLoopAndOnlySetting->LoopList() : std::nullopt;
}

std::optional<std::vector<std::string>> AccountData::StoreSpecialOnlyList() const {
    return StoreSpecialLoopAndOnlySetting ? StoreSpecialLoopAndOnlySetting->OnlyList() : std::nullopt;
}

} // namespace Game
