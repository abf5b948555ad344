/*
 * Turns a list of store ids into advert panels, one per product group. Show picks the matching
 * products from the held catalogue and groups them; MakePanel copies the template, at once if it
 * is still in memory and otherwise after an asynchronous load, and SetData fills the copy. The
 * list then draws its cells through DisplayItem, which refreshes each product's gift and purchase
 * record first. The template reference is shared by all panels; everything else belongs to a
 * single panel.
 */
#include "shops/ui/CustomStoreADUIControl.h"

#include <algorithm>
#include <utility>

#include "account/model/AccountManager.h"
#include "content/AssetBundleControl.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "quests/data/TeachingOverlay.h"
#include "shops/CustomStoreManager.h"
#include "shops/HeldCustomStore.h"
#include "shops/NetCustomStore.h"
#include "shops/data/CustomStoreData.h"
#include "shops/data/CustomStoreGroup.h"
#include "shops/data/CustomStoreProduct.h"
#include "shops/ui/CustomStoreProductObject.h"

namespace Game {

// Weak, so it does not keep the template in memory: it is reused only while something else still
// holds it, and loaded again after that.
std::weak_ptr<const eng::Template> CustomStoreADUIControl::_CustomStoreADUIControlPrefab;

namespace {

bool TutorialOverlayUp() {
    return ClientServices::Current().Get<TeachingOverlayView>().AnyActive();
}

bool SwitchedOn() {
    const VersionControlManager* switches = CustomStoreADUIControl::Manager<VersionControlManager>();
    return switches && switches->IsVersionActive(VersionControlManager::CustomStore);
}

} // namespace

void CustomStoreADUIControl::ShowPanel(std::vector<std::string> inProductList) {
    if (TutorialOverlayUp() || inProductList.empty() || !SwitchedOn()) return;
    // The lobby's limited offer is asked for only when one of the groups shown is the limited
    // group.
    if (Show(inProductList, false, true)) ClientServices::Current().Get<LobbyLinks>().ShowLimitedOffer();
}

void CustomStoreADUIControl::ShowLimitPanel(std::vector<std::string> inProductList) {
    if (inProductList.empty()) return;
    Show(inProductList, true, false);
}

// Returns whether the limited group was among those shown. With a catalogue of A (group 1), B
// (group 2), C (group 1) and the ids C, B, A, the result is a panel for group 1 with A and C, then
// one for group 2 with B: the order of the ids plays no part.
bool CustomStoreADUIControl::Show(const std::vector<std::string>& inProductList, bool isLimit, bool report) {
    CustomStoreManager* manager = HeldCustomStoreManager();
    const auto data = manager ? manager->GetCustomStoreData() : nullptr;
    if (!data) return false;
    // The catalogue is walked, so an id listed twice shows once; products of a missing group share an empty one.
    std::vector<std::pair<std::shared_ptr<CustomStoreGroup>, std::vector<std::shared_ptr<CustomStoreProduct>>>> groups;
    // Made on first need and then reused within this call. Slots are matched by pointer, so a
    // fresh group for each such product would give each its own panel.
    std::shared_ptr<CustomStoreGroup> shared;
    for (const auto& product : data->StoreList) {
        if (!product ||
            std::find(inProductList.begin(), inProductList.end(), product->StoreID()) == inProductList.end())
            continue;
        auto group = std::find_if(data->GroupList.begin(), data->GroupList.end(),
                                  [&](const auto& g) { return g && g->GroupID == product->GroupID; });
        std::shared_ptr<CustomStoreGroup> key;
        if (group != data->GroupList.end()) {
            key = *group;
        } else {
            if (!shared) shared = std::make_shared<CustomStoreGroup>();
            key = shared;
        }
        auto slot = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
        if (slot == groups.end()) {
            groups.emplace_back(key, std::vector<std::shared_ptr<CustomStoreProduct>>{});
            // Taken anew because emplace_back may move the vector's storage and leave the old
            // iterator dangling.
            slot = std::prev(groups.end());
        }
        slot->second.push_back(product);
    }
    bool limited = false;
    for (auto& [group, products] : groups) {
        limited = limited || group->GroupID == CustomStoreProduct::LimitGroupID;
        // Group and products are passed as copies; the report below still needs the list.
        MakePanel(group, products, isLimit);
        if (report)
            for (const auto& product : products)
                manager->ShowProductAD(product->StoreID(), nullptr);
    }
    return limited;
}

void CustomStoreADUIControl::MakePanel(std::shared_ptr<CustomStoreGroup> inGroup,
                                       std::vector<std::shared_ptr<CustomStoreProduct>> inProducts, bool isLimit) {
    // Holds its own copies of group and products, since it may run after Show has returned. A
    // missing template, canvas or component is logged and gives no panel.
    auto make = [group = std::move(inGroup), products = std::move(inProducts),
                 isLimit](const std::shared_ptr<const eng::Template>& source) {
        CanvasControl* canvas = CanvasControl::Instance();
        if (!source || !canvas) {
            eng::log::Error("{}: no advert template or main canvas; no panel", Name);
            return;
        }
        eng::GameObject* copy = eng::Instantiate(*source, &canvas->gameObject());
        auto* panel = copy ? copy->GetComponent<CustomStoreADUIControl>() : nullptr;
        if (!panel) {
            eng::log::Error("{}: the template has no advert panel", Name);
            // A copy without the component could never be filled or closed through this class, so
            // it is removed again.
            if (copy) eng::Destroy(copy);
            return;
        }
        copy->SetActive(true);
        copy->SetAsLastSibling();
        panel->IsLimit = isLimit;
        panel->SetData(group, products);
    };
    // The locked pointer keeps the template alive while it is being copied.
    if (auto held = _CustomStoreADUIControlPrefab.lock()) {
        make(held);
        return;
    }
    FileSystem* files = FileSystem::Instance();
    if (!files) {
        eng::log::Error("{}: no asset loader; no panel", Name);
        return;
    }
    // Groups handled before the first load ends each start a load of their own. A failed load
    // leaves the cached reference alone and goes to make, which logs it.
    files->LoadGameObjectAsync(Name, [make](std::shared_ptr<const eng::Template> loaded) {
        if (loaded) _CustomStoreADUIControlPrefab = loaded;
        make(loaded);
    });
}

void CustomStoreADUIControl::OnAwake() {
    Listen(CloseButton, &CustomStoreADUIControl::OnClose);
    ListCells(LoopScrollRect.Get(), CellTemplate.Get(), &CustomStoreADUIControl::DisplayItem);
}

// The entries must not be null, as they are dereferenced here; Show has already dropped null ones.
// Both lists are complete before the cells are refilled, because DisplayItem reads _ProductList by
// index.
void CustomStoreADUIControl::SetData(const std::shared_ptr<CustomStoreGroup>& inGroup,
                                     std::vector<std::shared_ptr<CustomStoreProduct>> inProducts) {
    _ProductList = std::move(inProducts);
    ProductList.clear();
    for (const auto& product : _ProductList)
        ProductList.push_back(product->StoreID());
    const auto language = static_cast<Languages>(GameControl::GetNowLanguage());
    EngineHelper::SetTextValue(GroupName, inGroup ? inGroup->GetName(language) : std::string());
    EngineHelper::SetTextValue(GroupSlogan, inGroup ? inGroup->GetInfo(language) : std::string());
    LoadImage(inGroup);
    if (LoopScrollRect) {
        LoopScrollRect->SetTotalCount(static_cast<int>(_ProductList.size()));
        LoopScrollRect->RefillCells();
    }
    AssetBundleControl::ResetFont(&gameObject());
}

void CustomStoreADUIControl::LoadImage(const std::shared_ptr<CustomStoreGroup>& inGroup) {
    if (!BG) return;
    // Hidden first, so an earlier picture does not stand in for a group that has none or whose
    // picture is still loading.
    BG->gameObject().SetActive(false);
    if (!inGroup) return;
    if (!inGroup->BGBase64.empty()) {
        CustomStoreProductObject::ShowPicture(BG.Get(), inGroup->BGBase64);
        return;
    }
    if (inGroup->BG.empty()) return;
    FileSystem* files = FileSystem::Instance();
    if (!files) return;
    // The player may close and so destroy the panel during the load, hence the reference from
    // Self, resolved only when the texture arrives.
    files->LoadTexture2DAsync(inGroup->BG, [self = Self()](std::shared_ptr<const eng::Texture2D> texture) {
        CustomStoreADUIControl* panel = self.Get();
        if (!panel || !texture || !panel->BG) return;
        panel->BG->texture = texture;
        panel->BG->gameObject().SetActive(true);
    });
}

void CustomStoreADUIControl::DisplayItem(eng::GameObject& cell, int index) {
    auto* object = cell.GetComponent<CustomStoreProductObject>();
    // An index outside the list leaves the cell as it is.
    if (!object || index < 0 || index >= static_cast<int>(_ProductList.size())) return;
    const auto& product = _ProductList[static_cast<std::size_t>(index)];
    CustomStoreManager* manager = HeldCustomStoreManager();
    if (manager && manager->_NetCustomStore) {
        // Gift and record are looked up again whenever a cell is drawn and written into the
        // product object that the catalogue also holds. Without a manager the product keeps the
        // values it had.
        product->GiftData = manager->_NetCustomStore->GetGift(product->GiftID);
        const auto data = manager->GetCustomStoreData();
        product->Record = data ? data->GetRecord(product->StoreID()) : nullptr;
    }
    object->SetProduct(product);
}

void CustomStoreADUIControl::OnClose() {
    gameObject().SetActive(false);
    eng::Destroy(gameObject());
}

ENG_RECORD_DEFINE(CustomStoreADUIControl, ENG_LISTED_FIELDS(GC_CUSTOM_STORE_AD_FIELDS))

} // namespace Game
