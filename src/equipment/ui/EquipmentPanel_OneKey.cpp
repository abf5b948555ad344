// The equipment screen's one-key level-up: every piece the shown role wears, least experience first, one
// level-up request at a time, stopping at the first piece that cannot be fed or paid.
#include <algorithm>
#include <memory>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/MiscSetting.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FightValueUpMessageUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "equipment/EquipManager.h"
#include "equipment/EquipScreenParts.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/ui/EquipmentPanel.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWError.h"
#include "pets/AccountBuffManager.h"
#include "pets/PetFateManager.h"
#include "presentation/EffectControl.h"

namespace Game {

namespace {

using ItemPtr = EquipmentPanel::ItemPtr;
using equip_screen_parts::Account;

void Tell(const char* key) {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get(key));
}

// A true result also tells the callers that the account and its AccountData exist, so they use
// both afterwards without checking AccountData again.
bool HasExpItem() {
    AccountManager* account = Account();
    if (!account || !account->AccountData) return false;
    return std::any_of(account->AccountData->Items.begin(), account->AccountData->Items.end(), [](const ItemPtr& item) {
        const auto row = item ? item->ItemStaticData() : nullptr;
        return row && row->TYPE == static_cast<int>(ItemType::EquipExpItem);
    });
}

std::shared_ptr<LevelEventStaticData> AccountLevel() {
    AccountManager* account = Account();
    return account && account->AccountData ? account->AccountData->NowLevel() : nullptr;
}

// A piece without a level row cannot be levelled either.
bool AtLevelCap(const ItemData& item) {
    // EquipData is dereferenced without a check, so a caller may pass only pieces that have it;
    // the filter in OneKeyAddExp keeps the others out of the run.
    const auto level = item.EquipData->EquipLevelGroupStaticData();
    return !level || level->IsMaxLevel(AccountLevel().get());
}

// What one level-up request of the run left behind.
struct PieceReply {
    // Releases the waiting coroutine, whatever the answer was. An answer with an error is finished
    // too, so failed is kept apart to end the run.
    bool finished = false;
    bool failed = false;
    ItemPtr upgraded;
};

} // namespace

void EquipmentPanel::OneKeyAddExp() {
    if (!HasExpItem()) {
        Tell("UI_Item_UpgradeMaterialLack");
        return;
    }
    AccountManager* account = Account();
    ItemList items;
    for (const auto& item : account->AccountData->Items)
        if (item && item->EquipData && item->EquipRoleID == _RoleID) items.push_back(item);
    // The order is fixed here, by the experience before the run; level-ups during it do not sort
    // the list again. Pieces with equal experience keep their order in the account's items.
    std::stable_sort(items.begin(), items.end(), [](const ItemPtr& a, const ItemPtr& b) {
        return a->EquipData->TotalExp() < b->EquipData->TotalExp();
    });
    StartCoroutine(AddSingleExp(std::move(items)));
}

// Walks the list once and waits for each AddExp answer before it turns to the next piece. The list
// is taken by value, so the coroutine owns it while suspended. An empty list ends at once, with no
// message and no redraw.
eng::Routine EquipmentPanel::AddSingleExp(ItemList equipingItems) {
    // Read before the first request, so the popup shows the gain of the whole run and not that of
    // a single piece.
    const int oldValue = TruncatedFightValue();
    const std::size_t total = equipingItems.size();
    std::size_t processed = 0;
    std::size_t atMax = 0;
    for (const auto& item : equipingItems) {
        // Skipped pieces count as well, so processed equals total exactly at the last position of
        // the list.
        ++processed;
        const auto row = item->ItemStaticData();
        if (!row ||
            (row->TYPE != static_cast<int>(ItemType::Equip) && row->TYPE != static_cast<int>(ItemType::FashionEquip)))
            continue;
        _AddMaterialMap.clear();
        if (AtLevelCap(*item)) {
            // A capped piece at the end must still close the run. With three pieces, two levelled
            // and the third at its cap, processed is 3 here and the redraw shows what the first
            // two gained.
            if (processed == total) {
                processed = 0;
                SetRoleDataAndFightValueUp(oldValue);
            }
            // Reached only when no piece was levelled or skipped for its type: with three pieces
            // the third capped one makes atMax 3, while a single level-up leaves it at 2 or less.
            if (++atMax == total) Tell("UI_Item_EquipAllMax");
            continue;
        }
        AccountManager* account = Account();
        // Checked anew for each piece, because the requests before it may have used up the
        // experience items. The redraw before leaving shows the levels already gained.
        if (!HasExpItem() || !account || !account->EquipManager) {
            Tell("UI_Item_UpgradeMaterialContinuLack");
            SetRoleDataAndFightValueUp(oldValue);
            co_return;
        }
        AddMaterial(*item->EquipData);
        // Cannot be null here: AtLevelCap counts a missing level row as capped, and such a piece
        // has already been passed over. The cost is taken from the picks in _AddMaterialMap, so it
        // has to follow AddMaterial.
        const auto level = item->EquipData->EquipLevelGroupStaticData();
        const auto fates = account->PetFateManager ? account->PetFateManager->GetPetFateData(false) : nullptr;
        const long long cost = equip_screen::AddExpCost(level->CostMoney, equip_screen::PickedExp(_AddMaterialMap),
                                                        AccountBuffManager::UpgradeEquipMoneyReduce(fates.get()));
        // Missing account info is treated like too little money; having exactly the cost is
        // enough.
        if (!account->AccountData->Info || account->AccountData->Info->Money < cost) {
            Tell("UI_Item_UpgradeMoneyLack");
            SetRoleDataAndFightValueUp(oldValue);
            co_return;
        }
        EquipManager::SupportMap support;
        for (const auto& [material, units] : _AddMaterialMap)
            if (material) support[material->UID()] = units;
        ConnectionUI::Show(AddExpFlag);
        // Shared by the coroutine and the callback, so the callback can still write its answer if
        // the coroutine is destroyed first.
        auto reply = std::make_shared<PieceReply>();
        account->EquipManager->AddExp(
            item, support, [self = Self(), reply, oldValue](std::shared_ptr<WWWError> error, ItemPtr upgraded) {
                // Comes before the check of the panel, so the flag raised for this request is
                // lowered even when the panel no longer exists.
                ConnectionUI::Hide(AddExpFlag);
                reply->finished = true;
                reply->upgraded = upgraded;
                EquipmentPanel* screen = self.Get();
                if (!screen) return;
                screen->_AddMaterialMap.clear();
                screen->RefreshItems();
                screen->UpdateRoleFightValue();
                if (!error && upgraded) return;
                // An answer without an error but also without an upgraded piece counts as failed.
                // Only the two error ids below have a message here; after any other failure the
                // run ends with just the redraw.
                reply->failed = true;
                const std::string id = error ? error->ID : std::string();
                if (id == ItemManager::ErrorNoMoney) Tell("UI_Item_UpgradeMoneyLack");
                if (id == ItemManager::ErrorItemNotEnough) Tell("UI_Item_UpgradeMaterialContinuLack");
                screen->SetRoleDataAndFightValueUp(oldValue);
            });
        eng::WaitUntil answered{[reply] { return reply->finished; }};
        // Holding the loop here keeps a single request under way, and the next piece's materials
        // and money are checked only after this answer.
        co_yield answered;
        if (reply->failed) co_return;
        StartCoroutine(EquipAddExpEffect(reply->upgraded));
        if (processed == total) {
            processed = 0;
            SetRoleDataAndFightValueUp(oldValue);
        }
    }
}

// Ends a run: SetData comes first, so the new fight value is read from the redrawn role. When the
// truncated value is unchanged, neither the popup nor the role effect appears.
void EquipmentPanel::SetRoleDataAndFightValueUp(int iOldFightValue) {
    eng::log::Info("{}: the one-key level-up redraws the role", Name);
    SetData(_RoleID, eOperatorMode::None);
    const int newValue = TruncatedFightValue();
    if (newValue == iOldFightValue) return;
    FightValueUpMessageUI::Show(iOldFightValue, newValue, AddExpPopupDelay);
    StartCoroutine(EquipAddExpRoleEffect());
}

eng::Routine EquipmentPanel::EquipAddExpEffect(ItemPtr theItemData) {
    const std::string part = theItemData ? theItemData->EquipPart : std::string();
    // The size of EquipingIcons stands for no slot, which the bounds check below turns away. Parts
    // "1" to "8" map to indexes 0 to 7, so "3" gives 2, and part "20" takes index 8.
    std::size_t slot = EquipingIcons.size();
    if (part == "20") slot = 8;
    if (part.size() == 1 && part[0] >= '1' && part[0] <= '8') slot = static_cast<std::size_t>(part[0] - '1');
    if (slot >= EquipingIcons.size() || !EquipingIcons[slot]) co_return;
    const std::string& effect = MiscSetting::Instance().FX_UI_ItemUP_5;
    if (!effect.empty())
        EffectControl::CreateEffectByPrefab(effect, eng::Vector3{}, eng::Quaternion::identity,
                                            &EquipingIcons[slot]->gameObject());
    co_yield eng::WaitSeconds{SlotEffectSeconds};
}

eng::Routine EquipmentPanel::EquipAddExpRoleEffect() {
    const std::string& effect = MiscSetting::Instance().FX_UI_Role_EquipAddExp;
    if (!effect.empty())
        EffectControl::CreateEffectByPrefab(effect, eng::Vector3{}, eng::Quaternion::identity, nullptr);
    co_yield eng::WaitFrames{1};
}

} // namespace Game
