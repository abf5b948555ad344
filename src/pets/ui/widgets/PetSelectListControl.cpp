/*
 * Shows a scrolling list of pets and tracks which one is selected. Init builds the item rows once,
 * binds the cell function, fetches the pets from the pet manager and refills the list, which calls
 * DisplayItem for the cells it needs. A tap goes through OnRoleItemClick to OnClickPet, which
 * marks the pet and then reports it. `_PetItemStaticDataList` only feeds DefaultPetID; the visible
 * rows come from `PetDataList`.
 */
#include "pets/ui/widgets/PetSelectListControl.h"

#include <algorithm>

#include "account/model/AccountManager.h"
#include "core/EngineHelper.h"
#include "core/VersionControlManager.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/PetManager.h"
#include "pets/PetScreenAccount.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetShowStaticData.h"
#include "pets/data/PetStaticData.h"
#include "roles/ui/widgets/RoleSettingItem.h"

namespace Game {

namespace {

// The id comes from the static row DisplayItem stored in the cell, so a cell not yet filled gives
// an empty string.
std::string PetIdOf(const RoleSettingItem& item) {
    return item.NowPetData ? item.NowPetData->ID : std::string();
}

} // namespace

void PetSelectListControl::OnAwake() {
    BindList();
}

void PetSelectListControl::BindList() {
    // Both OnAwake and Init come here, and `bound_` keeps the cell function from being bound
    // twice. It stays false while the list reference is missing, so a later call can still bind.
    if (!bound_ && LoopScrollRect) {
        ListCells(LoopScrollRect.Get(), PetItemTemplate.Get(), &PetSelectListControl::DisplayItem);
        bound_ = true;
    }
}

void PetSelectListControl::OnEnable() {
    Init();
}

void PetSelectListControl::BuildPetItemList() {
    // The rows are built once per widget; switches that change afterwards do not alter them.
    if (_Inited) return;
    _Inited = true;
    auto rows = ItemStaticData::GetAllPetStaticData("");
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        // Higher Color comes first, and equal colours are ordered by pet id. For example (3, "a"),
        // (5, "c"), (5, "b") becomes "b", "c", "a".
        return a->Color != b->Color ? a->Color > b->Color : a->PetID() < b->PetID();
    });
    const std::string switches = pet_screen::Switches();
    _PetItemStaticDataList.clear();
    for (const auto& row : rows)
        if (row && VersionControlManager::IsVersionActive(switches, row->VersionControl))
            _PetItemStaticDataList.push_back(row);
}

void PetSelectListControl::ResetPetDataList() {
    PetDataList.clear();
    // The argument is the reverse of IsOnlyOwnPet. Without a pet manager the list stays empty,
    // since it was cleared first.
    if (PetManager* pets = pet_screen::Pets()) PetDataList = pets->SortingPetDataList(!IsOnlyOwnPet);
}

void PetSelectListControl::Init() {
    BuildPetItemList();
    // Callers may fill the list before it first shows.
    BindList();
    ResetPetDataList();
    if (eng::ui::RecyclingList* list = LoopScrollRect.Get()) {
        // The count is set before the refill, so that the cells are requested against the new
        // PetDataList and not the old length.
        list->SetTotalCount(static_cast<int>(PetDataList.size()));
        list->RefillCells(0);
    }
}

std::string PetSelectListControl::DefaultPetID() const {
    return _PetItemStaticDataList.empty() || !_PetItemStaticDataList.front() ? std::string()
                                                                             : _PetItemStaticDataList.front()->PetID();
}

void PetSelectListControl::DisplayItem(eng::GameObject& inObject, int index) {
    auto* item = inObject.GetComponent<RoleSettingItem>();
    // An index outside the current list leaves the cell as it was.
    if (!item || index < 0 || static_cast<std::size_t>(index) >= PetDataList.size()) return;
    const auto& pet = PetDataList[static_cast<std::size_t>(index)];
    const std::string petId = pet ? pet->PetID : std::string();
    // The account and the pet row are put in the cell before RefreshRemind_Pet, so the reminder is
    // worked out for this pet and not for the one a recycled cell showed before.
    item->Account = ItemAccountModel::Current();
    item->NowPetData = pet ? pet->PetStaticData() : nullptr;
    const auto show = PetShowStaticData::GetPetStaticData(petId);
    EngineHelper::SetTextValue(item->NameText.Get(), show ? show->PetName() : std::string());
    item->RefreshRemind_Pet();
    item->onClick = Bind(&PetSelectListControl::OnRoleItemClick);
    EngineHelper::SetActivity(item->Select.Get(), !AlwaysHideSelect && petId == _PetID);
    EngineHelper::SetActivity(item->Remove.Get(), IsOnlyOwnPet && petId == _PetID);
    inObject.SetName("Pet_" + petId);
}

void PetSelectListControl::SetSelect(const std::string& inPetID) {
    _PetID = inPetID;
    eng::ui::RecyclingList* list = LoopScrollRect.Get();
    if (!list) return;
    // Inactive cells are included, so a recycled cell does not come back with an old mark.
    // AlwaysHideSelect is not consulted here, only in DisplayItem.
    for (auto* cell : list->gameObject().GetComponentsInChildren<RoleSettingItem>(true))
        EngineHelper::SetActivity(cell->Select.Get(), PetIdOf(*cell) == inPetID);
}

void PetSelectListControl::OnRoleItemClick(RoleSettingItem& inItem) {
    const std::string petId = PetIdOf(inItem);
    const auto entry = std::find_if(PetDataList.begin(), PetDataList.end(),
                                    [&](const auto& pet) { return pet && pet->PetID == petId; });
    // A pet found in the list is selected and reported; an id no longer in it is only marked, and
    // the callback does not run.
    if (entry != PetDataList.end()) {
        OnClickPet(**entry);
        return;
    }
    SetSelect(petId);
}

void PetSelectListControl::OnClickPet(const PetData& inPet) {
    SetSelect(inPet.PetID);
    if (onChangePetCallBack) onChangePetCallBack(inPet);
}

void PetSelectListControl::RefreshPet(const std::string& inPetID) {
    ResetPetDataList();
    const auto entry = std::find_if(PetDataList.begin(), PetDataList.end(),
                                    [&](const auto& pet) { return pet && pet->PetID == inPetID; });
    if (entry == PetDataList.end()) return;
    ItemManager* items = pet_screen::Items();
    if (!items) return;
    // The entry is replaced by the record held in the inventory, so later readers of PetDataList
    // get that one. A pet that is not owned keeps the entry from the rebuild.
    for (const auto& owned : items->GetAllPet())
        if (owned && owned->PetData && owned->PetData->PetID == inPetID) {
            *entry = owned->PetData;
            return;
        }
}

int PetSelectListControl::GetPetSortRank(const std::string& inPetID) {
    const auto row = PetStaticData::GetPetStaticData(inPetID);
    if (!row) return MissingRank;
    ItemManager* items = pet_screen::Items();
    const auto fragments = items && !row->FragmentID.empty() ? items->GetItemByID(row->FragmentID) : nullptr;
    // Example: a pet needing 30 fragments ranks 1 with 30 held and 4 with 29. Once owned, with a
    // next class asking for 50, it ranks 2 with 50 held and 3 with 49. Without an item manager
    // nothing counts as held or owned.
    const int held = fragments ? fragments->Count : 0;
    const auto owned = items && !row->SummonItem.empty() ? items->GetItemByID(row->SummonItem) : nullptr;
    if (!owned) return held >= row->FragmentCount ? 1 : 4;
    const auto classRow = owned->PetData ? owned->PetData->PetClassRefrenceStaticData() : nullptr;
    return held >= (classRow ? classRow->FragmentCount : 0) ? 2 : 3;
}

ENG_RECORD_DEFINE(PetSelectListControl, ENG_FIELD(AlwaysHideSelect), ENG_FIELD(IsOnlyOwnPet), ENG_FIELD(LoopScrollRect),
                  ENG_FIELD(PetItemTemplate))

} // namespace Game
