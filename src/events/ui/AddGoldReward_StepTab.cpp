/*
 * Turns a toggle's change into a callback that carries the step's key, and shows the texts and
 * mark that its owner hands in.
 */
#include "events/ui/AddGoldReward_StepTab.h"

#include "engine/assets/BindByPath.h"
#include "engine/ui/Listen.h"
#include "engine/ui/Toggle.h"

namespace Game {

void AddGoldReward_StepTab::Awake() {
    eng::BindByPath(*this);
    eng::ui::Listen(gameObject().GetComponent<eng::ui::Toggle>(), *this, &AddGoldReward_StepTab::OnValueChange);
}

void AddGoldReward_StepTab::SetData(const std::string& inTargetValue, const std::string& inInfo1,
                                    const std::string& inInfo2) {
    // Must match the key the owner selects by, since it is both sent on selection and compared for
    // the mark.
    TargetValue = inTargetValue;
    if (Info1) Info1->text = inInfo1;
    if (Info2) Info2->text = inInfo2;
}

void AddGoldReward_StepTab::OnValueChange(bool isSelect) {
    // The toggle that is being switched off reports too; passing on just the "on" change gives one
    // selection per switch.
    if (isSelect && onSelect) onSelect(TargetValue);
}

void AddGoldReward_StepTab::SetSelect(bool isSelect) {
    if (Select) Select->SetActive(isSelect);
}

ENG_RECORD_DEFINE(AddGoldReward_StepTab, ENG_FIELD(TargetValue), ENG_LISTED_FIELDS(GC_ADD_GOLD_REWARD_STEP_TAB_FIELDS))

} // namespace Game
