/*
 * Lists the places that can give an item. SetData fills the header from the item row, has
 * FindSources build the list of scene ids, and then tells the recycling list its new length. The
 * list calls back into DisplayItem, which hands the id at that index to the cell's ItemSourceItem.
 * The id list must therefore be complete before the cells are refilled.
 */
#include "items/ui/ItemSourcePanel.h"

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterStaticData.h"
#include "core/MiscSetting.h"
#include "engine/base/Log.h"
#include "engine/ui/Listen.h"
#include "items/ItemScreenServices.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/ItemStaticData.h"
#include "items/ui/ItemSourceItem.h"
#include "pets/data/PetStaticData.h"
#include "progression/data/SceneStaticData.h"
#include "shops/data/NewStoreStaticData.h"

namespace Game {
namespace {

// Returns a copy of the account's version control text, which decides the drops and scenes that
// count; it is empty without account data.
std::string SwitchText() {
    AccountManager* account = ItemAccountModel::Current();
    const auto data = account ? account->AccountData : nullptr;
    return data ? data->VersionControlInfo : std::string();
}

} // namespace

void ItemSourcePanel::OnAwake() {
    if (ScrollList && CellTemplate && !ScrollList->cellTemplate) ScrollList->cellTemplate = CellTemplate;
    if (CellTemplate) CellTemplate->SetActive(false);
    eng::ui::Listen(CloseButton, gameObject(), &eng::GameObject::SetActive, false);
}

std::vector<std::string> ItemSourcePanel::FindSources(const std::string& itemId, const std::string& switchText) {
    std::vector<std::string> out;
    // The shop gets a single row however many summons can give the item, so the search stops at
    // the first match. A break leaves only one loop, which is why the flag is tested again at each
    // outer level.
    if (const auto* summons = NewStoreStaticData::GetStaticDataList(NewStoreStaticData::EStoreType::Summon)) {
        bool found = false;
        for (const auto& shop : *summons) {
            for (const auto* list : {&shop->ItemIDList(), &shop->FreeDiamodItemIDList()}) {
                for (const auto& dropId : *list) {
                    if (!dropId.empty() && DropMainStaticData::IsContainsItem(dropId, itemId, switchText)) {
                        found = true;
                        break;
                    }
                }
                if (found) break;
            }
            if (found) break;
        }
        if (found) out.emplace_back();
    }
    using Type = SceneStaticData::eType;
    static constexpr Type kStageTypes[] = {Type::Normal,          Type::Elite,          Type::Purgatory,
                                           Type::SideStoryNormal, Type::SideStoryElite, Type::SideStoryPurgatory};
    for (const auto& scene : SceneStaticData::GetStaticDataByType(kStageTypes, switchText)) {
        // There is no break here, so a scene is added once for each matching drop id: if the first
        // and third of its three ids can give the item, its id is listed twice.
        for (const auto& dropId : scene->DropIDs()) {
            if (DropMainStaticData::IsContainsItem(dropId, itemId, switchText)) out.push_back(scene->ID);
        }
    }
    return out;
}

void ItemSourcePanel::SetData(const std::shared_ptr<ItemStaticData>& row) {
    // The fill handler is installed once, on the first call, and before the refill below that
    // needs it.
    if (ScrollList && !fillInstalled_) {
        fillInstalled_ = true;
        ScrollList->fill = Bind(&ItemSourcePanel::DisplayItem);
    }
    // Cleared before the row check, so a null row ends with an empty list and ActivityOrStore
    // shown.
    _SceneIDList.clear();
    if (!row) {
        eng::log::Warning("{}: no item row to list sources for", Name);
    } else {
        if (ItemName) ItemName->text = row->ItemName();
        // Only fragments look up an element, using the row's Value as the character or pet id. The
        // value -1 means none was found, while 0 is a valid element.
        int element = -1;
        if (row->Is(ItemType::RoleFragment)) {
            if (const auto character = CharacterStaticData::GetStaticData(row->Value)) element = character->Element;
        } else if (row->Is(ItemType::PetFragment)) {
            if (const auto pet = PetStaticData::GetPetStaticData(row->Value)) element = pet->Element;
        }
        if (element >= 0 && Element) Element->sprite = MiscSetting::Instance().GetElementIcon(element);
        _SceneIDList = FindSources(row->ID, SwitchText());
    }
    if (ScrollList) {
        ScrollList->SetTotalCount(static_cast<int>(_SceneIDList.size()));
        ScrollList->RefillCells(0);
    }
    if (ActivityOrStore) ActivityOrStore->SetActive(_SceneIDList.empty());
}

void ItemSourcePanel::DisplayItem(eng::GameObject& cell, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _SceneIDList.size()) return;
    if (auto* item = cell.GetComponent<ItemSourceItem>()) item->SetData(_SceneIDList[static_cast<std::size_t>(index)]);
}

ENG_RECORD_DEFINE(ItemSourcePanel, ENG_LISTED_FIELDS(GC_ITEM_SOURCE_PANEL_FIELDS))

} // namespace Game
