#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemData;
class ItemStaticData;
class PetQuestData;

// The dispatch screen's pet choice: the owned pets in a list, at most DispatchPetCountMax chosen in the order
// clicked, pets out on a dispatched quest shown disabled and never chosen. Every click that reaches a free pet
// reports the choice to `onClick`, also when it did not change. It lives inside the dispatch screen's template.
class PetQuestDispatchSelectUI final : public Panel<PetQuestDispatchSelectUI> {
public:
    using ItemPtr = std::shared_ptr<ItemData>;
    using ChoiceCallback = std::function<void(const std::vector<ItemPtr>&)>;

#define GC_PET_QUEST_DISPATCH_SELECT_UI_FIELDS(F)                                                                      \
    F(eng::Ref<eng::ui::RecyclingList>, PetLoopScrollRect)                                                             \
    /* The hidden cell copied for each owned pet; it carries a PetIconControl. */                                      \
    F(eng::Ref<eng::GameObject>, PetCellTemplate)                                                                      \
    /* Closes the choice (OnCancel). */                                                                                \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_PET_QUEST_DISPATCH_SELECT_UI_FIELDS)
    ChoiceCallback onClick;

    std::vector<ItemPtr> _AccountPetItems;
    std::vector<ItemPtr> _UsingPetByOtherQuest;
    std::shared_ptr<PetQuestData> _PetQuestData;
    std::vector<ItemPtr> SelectedPet;

    // Opens the choice for the quest: nothing without a stored dispatch state or while already shown.
    void SetData(std::shared_ptr<PetQuestData> quest);
    void DisplayPet(eng::GameObject& cell, int index);
    // The clicked pet (by its item row): out on a quest, nothing at all; chosen, it leaves the choice; otherwise
    // it joins while fewer than DispatchPetCountMax are chosen. Then the choice is reported and the list refilled.
    void OnPetIconClick(const std::shared_ptr<ItemStaticData>& row);
    void OnQAutoSelect() {}
    // Clears the choice, reports it empty and hides the choice.
    void OnCancel();

protected:
    void OnAwake() override;

private:
    void Refill();
    bool listReady_ = false;
};
ENG_RECORD_DECLARE(PetQuestDispatchSelectUI)
ENG_REGISTER_COMPONENT(PetQuestDispatchSelectUI)

} // namespace Game
