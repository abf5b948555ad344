/*
 * Fills a shop tab with one product cell per listed row of its store type. Show, which also runs
 * on each enable, moves the cells on display to the spare list, walks the table rows and gets a
 * cell for each row that passes the filters. TakeCell prefers a spare over a new copy of the
 * template.
 */
#include "shops/ui/ShopUIControl.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "account/model/AccountManager.h"
#include "core/VersionControlManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/ui/StoreProductItemControl.h"

namespace Game {

AccountManager* ShopUIControl::Model() const {
    // Drawn without any account (no model handed, none held), the screen asks for none.
    if (AccountModel) return AccountModel;
    return AccountRecord() ? ModelAccess<ShopUIControl>::AccountModel() : nullptr;
}

// Spares whose object is gone read as null and are dropped on the way. A null result means there
// is neither a spare nor a template.
StoreProductItemControl* ShopUIControl::TakeCell() {
    while (!CacheList.empty()) {
        eng::Ref<StoreProductItemControl> spare = CacheList.front();
        CacheList.erase(CacheList.begin());
        if (spare) return spare.Get();
    }
    if (!ShopItemPrefab) return nullptr;
    eng::GameObject* copy = eng::Instantiate(*ShopItemPrefab, ShopItemPrefab->parent());
    auto* cell = copy->GetComponent<StoreProductItemControl>();
    return cell ? cell : copy->AddComponent<StoreProductItemControl>();
}

void ShopUIControl::Show() {
    AccountManager* model = Model();
    if (!model || filling_) return;
    // Activating the tab's own object at the end can run OnEnable and so Show again; the flag
    // makes that nested call return at once.
    filling_ = true;
    if (ShopItemPrefab) ShopItemPrefab->SetActive(false);
    for (const auto& shown : ItemList) {
        if (!shown) continue;
        shown->gameObject().SetActive(false);
        CacheList.push_back(shown);
    }
    ItemList.clear();
    const auto* rows = NewStoreStaticData::GetStaticDataList(static_cast<NewStoreStaticData::EStoreType>(StoreType));
    for (const auto& row : rows ? *rows : std::vector<std::shared_ptr<NewStoreStaticData>>{}) {
        if (!row || std::find(IgnoreIdList.begin(), IgnoreIdList.end(), row->ID) != IgnoreIdList.end()) continue;
        if (!model->VersionControlManager || !model->VersionControlManager->IsVersionActive(row->VersionControlList()))
            continue;
        StoreProductItemControl* cell = TakeCell();
        if (!cell) break;
        cell->AccountModel = model;
        // Enabling a reused cell runs its OnEnable, which may bind the row of its former StoreID
        // again, so the new row has to be set after this.
        cell->gameObject().SetActive(true);
        // The cell's refresh hides it again when the account cannot see the product.
        cell->SetStoreStaticData(row);
        ItemList.emplace_back(cell);
    }
    gameObject().SetActive(true);
    filling_ = false;
}

ENG_RECORD_DEFINE(ShopUIControl, ENG_FIELD(StoreType), ENG_FIELD(IgnoreIdList), ENG_FIELD(ShopItemPrefab))

} // namespace Game
