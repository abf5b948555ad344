/*
 * Lets the player pick pets for one quest from a list of the pets on the account. SetData takes a
 * snapshot of the owned pets and of those already out on a quest, and DisplayPet draws each cell
 * from these lists and the current choice. A click changes SelectedPet, reports it through onClick
 * and refills the list, so the cells' marks follow from the lists alone. The snapshot is not
 * renewed while the choice is open; it has to be closed with OnCancel before SetData accepts
 * another quest.
 */
#include "pets/ui/PetQuestDispatchSelectUI.h"

#include <algorithm>
#include <set>
#include <string>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/PetQuest.h"
#include "pets/PetQuestManager.h"
#include "pets/ui/widgets/PetIconControl.h"

namespace Game {

namespace {

bool Holds(const std::vector<PetQuestDispatchSelectUI::ItemPtr>& items, const PetQuestDispatchSelectUI::ItemPtr& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The first of the items whose item id is the row's id, or null.
PetQuestDispatchSelectUI::ItemPtr FirstOf(const std::vector<PetQuestDispatchSelectUI::ItemPtr>& items,
                                          const std::string& id) {
    // Matching goes by item row id and not by UID, because a clicked icon hands back only its row.
    // The list's order decides between pets that share a row.
    for (const auto& item : items)
        if (item && item->StaticID() == id) return item;
    return nullptr;
}

} // namespace

void PetQuestDispatchSelectUI::OnAwake() {
    Listen(CloseButton, &PetQuestDispatchSelectUI::OnCancel);
}

void PetQuestDispatchSelectUI::SetData(std::shared_ptr<PetQuestData> quest) {
    AccountManager* account = ItemAccountModel::Current();
    const auto state = account && account->PetQuestManager ? account->PetQuestManager->PetQuest() : nullptr;
    if (!state || gameObject().activeSelf()) return;
    gameObject().SetActive(true);
    SelectedPet.clear();
    _PetQuestData = std::move(quest);
    // The list is wired to DisplayPet on the first opening only; later openings reuse the cells
    // and just refill them.
    if (!listReady_) {
        ListCells(PetLoopScrollRect.Get(), PetCellTemplate.Get(), &PetQuestDispatchSelectUI::DisplayPet);
        listReady_ = true;
    }
    // Gathers the UIDs from the dispatches of all quests in the state, so a pet sent on one quest
    // is blocked for the others too.
    std::set<std::string> out;
    for (const auto& offered : state->QuestList)
        if (offered && offered->PetDispatchData)
            out.insert(offered->PetDispatchData->DispatchPetID.begin(), offered->PetDispatchData->DispatchPetID.end());
    _AccountPetItems.clear();
    _UsingPetByOtherQuest.clear();
    if (account->AccountData) {
        for (const auto& item : account->AccountData->Items) {
            if (!item || !item->PetData) continue;
            _AccountPetItems.push_back(item);
            if (out.count(item->UID())) _UsingPetByOtherQuest.push_back(item);
        }
    }
    Refill();
}

void PetQuestDispatchSelectUI::DisplayPet(eng::GameObject& cell, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _AccountPetItems.size() || !_PetQuestData) return;
    auto* icon = cell.GetComponentInChildren<PetIconControl>(true);
    if (!icon) return;
    const ItemPtr& pet = _AccountPetItems[static_cast<std::size_t>(index)];
    icon->SetData(pet->ItemStaticData());
    // The callback holds a handle to the panel and tests it, since a click could arrive when the
    // panel is gone.
    icon->onClick = [self = Self()](const std::shared_ptr<ItemStaticData>& row) {
        if (self) self->OnPetIconClick(row);
    };
    if (icon->Using) icon->Using->gameObject().SetActive(Holds(SelectedPet, pet));
    if (icon->Disable) icon->Disable->gameObject().SetActive(Holds(_UsingPetByOtherQuest, pet));
}

void PetQuestDispatchSelectUI::OnPetIconClick(const std::shared_ptr<ItemStaticData>& row) {
    if (!row) return;
    if (FirstOf(_UsingPetByOtherQuest, row->ID)) return;
    if (const ItemPtr chosen = FirstOf(SelectedPet, row->ID)) {
        // The find cannot miss, because chosen was just taken from this same list. Removing it
        // moves later pets up one place, and with them the slots that the dispatch screen fills by
        // position.
        SelectedPet.erase(std::find(SelectedPet.begin(), SelectedPet.end(), chosen));
    } else if (SelectedPet.size() < static_cast<std::size_t>(PetQuestManager::DispatchPetCountMax)) {
        if (const ItemPtr owned = FirstOf(_AccountPetItems, row->ID)) SelectedPet.push_back(owned);
    }
    if (onClick) onClick(SelectedPet);
    Refill();
}

void PetQuestDispatchSelectUI::OnCancel() {
    SelectedPet.clear();
    Refill();
    // The choice is already empty when it is reported, so the listener clears its own display.
    // Hiding comes last, and it is what lets SetData open the choice again.
    if (onClick) onClick(SelectedPet);
    gameObject().SetActive(false);
}

void PetQuestDispatchSelectUI::Refill() {
    if (!PetLoopScrollRect) return;
    PetLoopScrollRect->SetTotalCount(static_cast<int>(_AccountPetItems.size()));
    PetLoopScrollRect->RefillCells();
}

ENG_RECORD_DEFINE(PetQuestDispatchSelectUI, ENG_LISTED_FIELDS(GC_PET_QUEST_DISPATCH_SELECT_UI_FIELDS))

} // namespace Game
