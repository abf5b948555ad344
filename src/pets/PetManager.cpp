/*
 * Sends the pet requests and carries their results over into the local account and inventory. For
 * most requests an Apply method goes to SendRequest and has run by the time the caller's callback
 * is called; ResetTouchHead and SummonPet call theirs from the reply handler instead. The Apply
 * methods check the account again, because it is looked up anew when the reply arrives. Feeding
 * and upgrading change a pet, so both end by recomputing the fates. The remaining public queries
 * only read the inventory and static rows.
 */
#include "pets/PetManager.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "engine/base/Log.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWError.h"
#include "net/json/JsonReply.h"
#include "net/json/JsonSerializer.h"
#include "pets/AccountBuffManager.h"
#include "pets/PetFateManager.h"
#include "pets/PetRequests.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetShowStaticData.h"
#include "pets/data/PetStaticData.h"
#include "quests/data/QuestLinks.h"

namespace Game {

ENG_RECORD_DEFINE(NetTouchHeadData, ENG_FIELD(TouchHead), ENG_FIELD(LastUpdateTime), ENG_FIELD(Rewards))

NetTouchHeadData::NetTouchHeadData() : LastUpdateTime(TimeHelper::NowTime()) {}

// The bodies as they travel: the account id the server files the request under, beside the request's members.
class PetAccountBody {
public:
    std::string AID;
};
ENG_RECORD(PetAccountBody, ENG_FIELD(AID))

class PetAddExpBody : public PetAddExpRequest {
public:
    std::string AID;
};
ENG_RECORD_DERIVED(PetAddExpBody, PetAddExpRequest, ENG_FIELD(AID))

class PetUIDBody {
public:
    // Filled by position in SendUpgrade; both members are strings, so swapping them would still
    // compile.
    std::string PetUID;
    std::string AID;
};
ENG_RECORD(PetUIDBody, ENG_FIELD(PetUID), ENG_FIELD(AID))

class PetSummonBody {
public:
    // Filled by position in SummonPet: the pet id first, then the uid of the fragment stack.
    std::string PetID;
    std::string ItemUID;
};
ENG_RECORD(PetSummonBody, ENG_FIELD(PetID), ENG_FIELD(ItemUID))

namespace {

// A pet without a show row counts as element 0, which the descending sorts put behind the positive
// elements.
int ElementOf(const PetData& pet) {
    const auto show = PetShowStaticData::GetPetStaticData(pet.PetID);
    return show ? show->Element : 0;
}

// Pet ids are decimal numbers, possibly behind a letter prefix ("P2001"); the digits decide. Ids without digits
// count as 0.
long long NumericPetId(const std::string& petId) {
    // "P2001" has its first digit at index 1 and gives 2001. Parsing stops at the next non-digit,
    // so "P20a7" gives 20, and a number too large for long long leaves 0.
    const auto first = petId.find_first_of("0123456789");
    long long value = 0;
    if (first != std::string::npos) std::from_chars(petId.data() + first, petId.data() + petId.size(), value);
    return value;
}

} // namespace

// The pointer is borrowed from the account model and can be null, so the methods here test it
// before use.
AccountData* PetManager::AccountData() const {
    return Account.AccountData.get();
}

// Gives an empty string when the account, its info or its id is missing.
std::string PetManager::AccountID() const {
    const Game::AccountData* account = AccountData();
    return account && account->Info ? account->Info->_id.value_or("") : "";
}

// The materials are captured by value because the reply comes after this call has returned, and
// the same amounts that were sent must then be taken from the inventory.
void PetManager::AddPetExp(const ItemPtr& pet, const MaterialMap& materials, ItemCallback callback) {
    PetAddExpBody body;
    body.PetUID = pet ? pet->UID() : std::string();
    body.ExpMaterialMap = materials;
    body.AID = AccountID();
    Account.SendRequest<ItemData>(
        AddPetExpRoute, body,
        [this, materials](ItemData& reply) { ApplyAddPetExp(materials, std::make_shared<ItemData>(reply)); },
        [this, callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<ItemData> reply) {
            // The mirror put a copy into the inventory: hand over the kept one.
            ItemPtr kept = reply ? Account.ItemManager->GetItemByUID(reply->UID()) : nullptr;
            // Without a kept item of that uid the reply's own item is passed on; a failed request
            // passes null.
            if (callback) callback(kept ? kept : reply);
        });
}

void PetManager::ApplyAddPetExp(const MaterialMap& materials, const ItemPtr& newPet) {
    if (!AccountData()) return;
    // Counts pieces, not kinds: 3 of one material and 2 of another report 5 to the quest.
    long long fed = 0;
    for (const auto& [uid, count] : materials)
        fed += count;
    ClientServices::Current().Get<QuestLinks>().Progress(Account, QuestKind::PetEat, fed, 0);
    if (newPet) Account.ItemManager->UpdateClientItem(newPet);
    Account.ItemManager->CostItems(materials);
    // Comes after the item update, because the fates are computed from the pets in the inventory.
    // The returned data is not needed here; the call replaces the kept one.
    Account.PetFateManager->GetPetFateData(true);
}

void PetManager::TouchHead(std::function<void(bool, std::vector<ItemPtr>)> callback) {
    const Game::AccountData* account = AccountData();
    // TouchHead counts the touches left. At 0 no request goes out and the callback gets false at
    // once, before this method returns.
    if (!account || !account->Info || account->Info->TouchHead < 1) {
        if (callback) callback(false, {});
        return;
    }
    PetAccountBody body{AccountID()};
    Account.SendRequest<NetTouchHeadData>(
        TouchHeadRoute, body, [this](NetTouchHeadData& reply) { ApplyTouchHead(reply); },
        [callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<NetTouchHeadData> reply) {
            if (!callback) return;
            if (reply)
                callback(true, reply->Rewards);
            else
                callback(false, {});
        });
}

void PetManager::ApplyTouchHead(const NetTouchHeadData& data) {
    Game::AccountData* account = AccountData();
    if (!account || !account->Info) return;
    // The count and time are taken from the reply rather than counted down here, so the local
    // values follow the server's.
    account->Info->TouchHead = data.TouchHead;
    account->Info->LastTouchHeadTime = data.LastUpdateTime;
    ClientServices::Current().Get<QuestLinks>().Progress(Account, QuestKind::PetTouchHead, 1, 0);
    if (!data.Rewards.empty()) Account.ItemManager->ProcessCreateItemResult(data.Rewards, "");
}

// The checks on account, reset count and gold come before any request; when one of them refuses,
// the callback is not called.
void PetManager::ResetTouchHead(std::function<void(bool)> callback) {
    const Game::AccountData* account = AccountData();
    if (!account || !account->Info) return;
    if (ResetCount >= PublicVariableStaticData::PetResetTimes()) return;
    // Gold equal to the price is enough: at a price of 50, 50 gold passes and 49 does not.
    if (PublicVariableStaticData::PetResetPrice() > static_cast<float>(account->Info->Gold())) return;
    PetAccountBody body{AccountID()};
    // The reply is read by hand: a success needs only a reply, and "ResetCount" is optional in it.
    Account.Request(
        ResetTouchHeadRoute, JsonSerializer::SerializeToJson(body),
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
            // A JSON null counts as a failure like an error or a missing reply, so no gold is
            // taken for it.
            if (error || !reply || reply->IsNull()) {
                if (callback) callback(false);
                return;
            }
            std::optional<int> count;
            if (const auto member = reply->Member(ResetCountKey)) {
                // Clamped while still 64 bits wide, so the cast to int cannot change the value: -5
                // becomes 0 and 3,000,000,000 becomes 1,000,000,000.
                if (member->is_number_integer())
                    count = static_cast<int>(std::clamp<std::int64_t>(member->get<std::int64_t>(), 0, 1'000'000'000));
                else
                    eng::log::Warning("{}: \"ResetCount\" is no whole number; the count is kept", ResetTouchHeadRoute);
            }
            ApplyResetTouchHead(count);
            if (callback) callback(true);
        });
}

void PetManager::ApplyResetTouchHead(std::optional<int> resetCount) {
    Game::AccountData* account = AccountData();
    if (!account || !account->Info) return;
    // An empty optional leaves the earlier count; nothing is added to it here.
    if (resetCount) ResetCount = *resetCount;
    // The cast drops a fraction, as gold is a whole number: a price of 50.5 takes 50.
    const auto price = static_cast<std::int64_t>(PublicVariableStaticData::PetResetPrice());
    account->Info->SetGold(account->Info->Gold() - price);
    account->Info->TouchHead = PublicVariableStaticData::PetTouchHeadCheck();
}

// No apply step is passed to SendRequest, hence the {}: ApplySummonPet returns the new pet that
// the callback needs, so the reply handler calls it.
void PetManager::SummonPet(const std::string& petId, const std::string& fragmentUid, ItemCallback callback) {
    PetSummonBody body{petId, fragmentUid};
    Account.SendRequest<CreateItemResult>(SummonPetRoute, body, {},
                                          [this, petId, callback = std::move(callback)](
                                              std::shared_ptr<WWWError>, std::shared_ptr<CreateItemResult> reply) {
                                              ItemPtr pet = reply ? ApplySummonPet(petId, *reply) : nullptr;
                                              if (callback) callback(std::move(pet));
                                          });
}

PetManager::ItemPtr PetManager::ApplySummonPet(const std::string& petId, const CreateItemResult& result) {
    if (!AccountData()) return nullptr;
    const auto petRow = PetStaticData::GetPetStaticData(petId);
    // The fragment stack as it was before the reward: the merge could add to it.
    const ItemPtr fragments = petRow ? Account.ItemManager->GetItemByID(petRow->FragmentID) : nullptr;
    Account.ItemManager->ProcessCreateItemResult(result);
    // A found stack implies a pet row, so petRow can be read here. The shared pointer taken before
    // the reward still names the stack to charge.
    if (fragments) Account.ItemManager->CostItem(fragments->UID(), petRow->FragmentCount);
    // The first created item is taken as the summoned pet.
    return result.Items.empty() ? nullptr : result.Items.front();
}

void PetManager::AddClass(const ItemPtr& pet, ItemCallback callback) {
    SendUpgrade(AddClassRoute, pet, std::move(callback));
}

void PetManager::Awakening(const ItemPtr& pet, ItemCallback callback) {
    SendUpgrade(AwakeningRoute, pet, std::move(callback));
}

// AddClass and Awakening differ only in the route; body, reply and apply step are the same. A null
// pet is sent as an empty uid.
void PetManager::SendUpgrade(const char* route, const ItemPtr& pet, ItemCallback callback) {
    PetUIDBody body{pet ? pet->UID() : std::string(), AccountID()};
    Account.SendRequest<PetUpgradeResult>(
        route, body, [this](PetUpgradeResult& reply) { ApplyUpgrade(reply); },
        [callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<PetUpgradeResult> reply) {
            if (callback) callback(reply ? reply->NewPetItem : nullptr);
        });
}

// Money is replaced by the server's total, while the item costs are amounts to subtract. The new
// pet must be in the inventory before the fates are recomputed, since a fate depends on its
// partners' class and awakening. The energy bonus comes last because it is read from those fresh
// fates.
void PetManager::ApplyUpgrade(const PetUpgradeResult& result) {
    Game::AccountData* account = AccountData();
    if (!account || !account->Info) return;
    account->Info->Money = result.NowMoney;
    if (result.NewPetItem) Account.ItemManager->UpdateClientItem(result.NewPetItem);
    for (const auto& [uid, count] : result.CostItems)
        Account.ItemManager->CostItem(uid, count);
    const auto fates = Account.PetFateManager->GetPetFateData(true);
    account->Info->PetAddMaxEnergy = AccountBuffManager::PetAddMaxHP(fates.get());
}

// Answers one of two questions: for a pet not owned, whether its fragments suffice to summon it;
// for an owned one, whether fragments and material suffice for the class step. A missing static
// row gives false.
bool PetManager::IsCanSummonOrAddClass(const std::string& itemId) const {
    if (!AccountData()) return false;
    const ItemManager& items = *Account.ItemManager;
    const ItemPtr owned = items.GetItemByID(itemId);
    if (!owned) {
        const auto row = ItemStaticData::GetStaticData(itemId);
        const auto petRow = row ? PetStaticData::GetPetStaticData(row->PetID()) : nullptr;
        if (!petRow) return false;
        const ItemPtr fragments = items.GetItemByID(petRow->FragmentID);
        return fragments && fragments->Count >= petRow->FragmentCount;
    }
    const auto step = owned->PetData ? owned->PetData->PetClassRefrenceStaticData() : nullptr;
    if (!step) return false;
    const ItemPtr fragments = items.GetItemByID(step->FragmentID);
    const bool fragmentsEnough = fragments && fragments->Count >= step->FragmentCount;
    // An empty material names no item.
    const ItemPtr material = step->material_1.empty() ? nullptr : items.GetItemByID(step->material_1);
    // Both amounts must be reached: a step asking for 5 of the material and 20 fragments fails
    // with 5 and 19.
    return material && material->Count >= step->cost_1 && fragmentsEnough;
}

// Builds the list in three groups: pets with enough fragments to summon, in row order, then owned
// pets, then pets still short of fragments. Without includeNotOwned only the owned group is
// filled.
std::vector<std::shared_ptr<PetData>> PetManager::SortingPetDataList(bool includeNotOwned) const {
    std::vector<std::shared_ptr<PetData>> result;
    if (!AccountData()) return result;
    const ItemManager& items = *Account.ItemManager;
    std::vector<std::shared_ptr<PetData>> owned;
    std::vector<std::shared_ptr<PetData>> shortOfFragments;
    for (const auto& row : ItemStaticData::GetAllPetStaticData("")) {
        if (!Account.VersionControlManager->IsVersionActive(row->VersionControl)) continue;
        if (const ItemPtr item = items.GetItemByID(row->ID)) {
            // An owned item without pet data is left out and does not fall through to the
            // placeholders.
            if (item->PetData) owned.push_back(item->PetData);
            continue;
        }
        if (!includeNotOwned) continue;
        // The item is only a carrier; its PetData is what goes into the lists.
        auto placeholder = std::make_shared<ItemData>(row, 0, 0);
        placeholder->PetData = std::make_shared<PetData>(row->PetID());
        const auto petRow = PetStaticData::GetPetStaticData(row->PetID());
        const ItemPtr fragments = petRow ? items.GetItemByID(petRow->FragmentID) : nullptr;
        const int held = fragments ? fragments->Count : 0;
        // With 30 fragments needed, 29 held sorts the pet under short and 30 under summonable. No
        // stack counts as 0 held.
        if (held < (petRow ? petRow->FragmentCount : 0))
            shortOfFragments.push_back(placeholder->PetData);
        else
            result.push_back(placeholder->PetData);
    }
    // Stable sorts with strict orders: pets that tie keep row order.
    std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) {
        // Higher element first, then higher class: element 2 at class 1 comes before element 1 at
        // class 5.
        const int ea = ElementOf(*a), eb = ElementOf(*b);
        return ea != eb ? ea > eb : a->Class > b->Class;
    });
    std::stable_sort(shortOfFragments.begin(), shortOfFragments.end(), [](const auto& a, const auto& b) {
        // Ids compare as numbers within an element, so "P900" comes before "P2001"; as text it
        // would be the other way round.
        const int ea = ElementOf(*a), eb = ElementOf(*b);
        return ea != eb ? ea > eb : NumericPetId(a->PetID) < NumericPetId(b->PetID);
    });
    result.insert(result.end(), owned.begin(), owned.end());
    result.insert(result.end(), shortOfFragments.begin(), shortOfFragments.end());
    return result;
}

} // namespace Game
