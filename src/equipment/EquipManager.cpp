/*
 * Sends equipment upgrades to the server and mirrors the replies in the local account. AddExp and
 * ClassUp build the same kind of body from the piece and the support items, and ApplyAddExp and
 * ApplyClassUp then update money, items and quest progress from the result. No local state changes
 * when a request is sent. GetEquipUpgradMaterialItems works the other way round and proposes a
 * support map from what the account owns.
 */
#include "equipment/EquipManager.h"

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "engine/base/Log.h"
#include "equipment/EquipUpgradeRequest.h"
#include "equipment/EquipUpgradeResult.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWError.h"
#include "quests/data/QuestLinks.h"

namespace Game {

// The request as it travels: the record and the account id the server files it under.
class EquipUpgradeBody : public EquipUpgradeRequest {
public:
    std::string AID;
};
ENG_RECORD_DERIVED(EquipUpgradeBody, EquipUpgradeRequest, ENG_FIELD(AID))

namespace {

bool IsEquipmentRow(const std::string& itemId) {
    const auto row = ItemStaticData::GetStaticData(itemId);
    return row && row->IsEquipType();
}

} // namespace

AccountData* EquipManager::AccountData() const {
    return Account.AccountData.get();
}

EquipUpgradeRequest EquipManager::MakeRequest(const ItemPtr& item, const SupportMap& support) const {
    EquipUpgradeRequest request;
    // A null item still gives a request, with an empty UID.
    request.ItemUID = item ? item->UID() : std::string();
    request.SupportItemUIDs = support;
    return request;
}

void EquipManager::AddExp(const ItemPtr& item, const SupportMap& support,
                          std::function<void(std::shared_ptr<WWWError>, ItemPtr)> callback) {
    EquipUpgradeBody body;
    // Assigns only the inherited part of the body; AID is not touched and is filled in below.
    static_cast<EquipUpgradeRequest&>(body) = MakeRequest(item, support);
    const Game::AccountData* account = AccountData();
    body.AID = account && account->Info ? account->Info->_id.value_or("") : "";
    // The reply comes later, so the support map is captured by copy. The manager is captured as a
    // plain pointer and must still exist when the reply is applied.
    Account.SendRequest<EquipUpgradeResult>(
        AddExpRoute, body, [this, support](EquipUpgradeResult& result) { ApplyAddExp(support, result); },
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<EquipUpgradeResult> result) {
            // Without a result the callback gets a null item, and the error tells why.
            if (callback) callback(std::move(error), result ? result->NewItemData : nullptr);
        });
}

void EquipManager::ClassUp(const ItemPtr& item, const SupportMap& support, std::function<void(ItemPtr)> callback) {
    // The class row the piece has now: the reply is mirrored by the step it was sent for.
    std::shared_ptr<EquipClassStaticData> step =
        item && item->EquipData ? item->EquipData->EquipClassStaticData() : nullptr;
    EquipUpgradeBody body;
    static_cast<EquipUpgradeRequest&>(body) = MakeRequest(item, support);
    const Game::AccountData* account = AccountData();
    body.AID = account && account->Info ? account->Info->_id.value_or("") : "";
    Account.SendRequest<EquipUpgradeResult>(
        ClassUpRoute, body,
        [this, step, support](EquipUpgradeResult& result) { ApplyClassUp(step.get(), support, result); },
        [callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<EquipUpgradeResult> result) {
            // The error is not passed on; a null item is the caller's only sign that no result
            // came.
            if (callback) callback(result ? result->NewItemData : nullptr);
        });
}

void EquipManager::ApplyAddExp(const SupportMap& support, const EquipUpgradeResult& result) {
    Game::AccountData* account = AccountData();
    if (!account || !account->Info) return;
    // Takes the balance the server reports instead of subtracting a cost, so the local value
    // cannot drift.
    account->Info->Money = result.NowMoney;
    long long fed = 0;
    for (const auto& [uid, count] : support) {
        Account.ItemManager->CostItem(uid, count);
        // Counts single items, not stacks: support of 3 and 2 makes 5 for the item quest, while
        // the feeding itself counts once.
        fed += count;
    }
    if (result.NewItemData) Account.ItemManager->UpdateClientItem(result.NewItemData);
    ClientServices::Current().Get<QuestLinks>().Progress(Account, QuestKind::EquipAddExpItemCount, fed, 0);
    ClientServices::Current().Get<QuestLinks>().Progress(Account, QuestKind::EquipAddExpCount, 1, 0);
}

// A null step skips only the materials; money, the new item and the quest are still updated.
void EquipManager::ApplyClassUp(const EquipClassStaticData* step, const SupportMap& support,
                                const EquipUpgradeResult& result) {
    Game::AccountData* account = AccountData();
    if (!account || !account->Info) return;
    account->Info->Money = result.NowMoney;
    if (step) {
        // The support map holds the pieces given up for the equipment materials. It is consumed once: consuming it
        // per equipment material took a stack in it twice over.
        bool supportConsumed = false;
        for (const auto& [materialId, count] : step->EquipClassMaterialMap()) {
            // A material without an item row is skipped and takes nothing.
            if (!ItemStaticData::GetStaticData(materialId)) continue;
            if (IsEquipmentRow(materialId)) {
                // With two equipment materials the first takes the whole support map and the
                // second takes nothing more.
                if (!supportConsumed) Account.ItemManager->CostItems(support);
                supportConsumed = true;
            } else if (const ItemPtr stack = Account.ItemManager->GetItemByID(materialId)) {
                Account.ItemManager->CostItem(stack->UID(), count);
            }
        }
    } else {
        eng::log::Warning("{}: the piece had no class row when it was sent; no material is taken locally",
                          ClassUpRoute);
    }
    if (result.NewItemData) Account.ItemManager->UpdateClientItem(result.NewItemData);
    ClientServices::Current().Get<QuestLinks>().Progress(Account, QuestKind::EquipAddClass, 1, 0);
}

// Goes through the materials of the piece's current class step. The map is empty when there is no
// item, equipment data or class row.
EquipManager::SupportMap EquipManager::GetEquipUpgradMaterialItems(const ItemPtr& item) const {
    SupportMap suggested;
    if (!item || !item->EquipData) return suggested;
    const auto step = item->EquipData->EquipClassStaticData();
    if (!step) return suggested;
    for (const auto& [materialId, count] : step->EquipClassMaterialMap()) {
        if (IsEquipmentRow(materialId)) {
            int taken = 0;
            for (const auto& other : Account.ItemManager->GetItemByID(materialId, item->UID())) {
                if (taken >= count) break;
                // Each piece of equipment is its own entry with count 1: for a count of 2 and
                // three pieces found, two entries are made. With fewer pieces than needed, the map
                // simply holds fewer.
                suggested[other->UID()] = 1;
                ++taken;
            }
        } else if (const ItemPtr stack = Account.ItemManager->GetItemByID(materialId)) {
            // Other materials are stacked, so one entry carries the full count the step asks for.
            suggested[stack->UID()] = count;
        }
    }
    return suggested;
}

} // namespace Game
