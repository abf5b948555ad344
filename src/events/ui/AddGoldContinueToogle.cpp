/*
 * Handles one tab for a daily amount. SetData stores the amount, names the tab and renews its red
 * point; the toggle's change event reaches OnToogle, which passes the tab to the onClick callback
 * set by the panel.
 */
#include "events/ui/AddGoldContinueToogle.h"

#include <algorithm>

#include "core/ui/UiText.h"
#include "engine/assets/BindByPath.h"
#include "engine/ui/Listen.h"
#include "engine/ui/Toggle.h"
#include "events/ui/AddGoldContinuePanel.h"

namespace Game {

void AddGoldContinueToogle::Awake() {
    eng::BindByPath(*this);
    // The toggle is looked up on the tab's own object, not bound by path like the other widgets.
    eng::ui::Listen(gameObject().GetComponent<eng::ui::Toggle>(), *this, &AddGoldContinueToogle::OnToogle);
}

void AddGoldContinueToogle::SetData(const std::string& inGold) {
    AddGold = inGold;
    if (Name) Name->text = UiText::GetFormat("UI_AddGoldContinue_ToogleName", AddGold);
    RefreshRemind();
}

void AddGoldContinueToogle::RefreshRemind() {
    AddGoldContinueManager* events = AddGoldContinuePanel::Events();
    if (!events || !events->Table.Held || !events->Record.Held || !Remind) return;
    const AddGoldContinueTable& table = *events->Table.Held;
    const AddGoldContinueRecord& record = *events->Record.Held;
    const auto settings = table.SettingsOfGold(AddGold);
    // One claimable setting is enough: with three settings of which only the second gives an empty
    // RewardCheck, the point is lit. An amount without settings turns it off.
    Remind->SetActive(std::any_of(settings.begin(), settings.end(), [&](const auto& setting) {
        return AddGoldContinueManager::RewardCheck(setting.ID, table, record).empty();
    }));
}

void AddGoldContinueToogle::OnToogle(bool isOn) {
    // Switching off is ignored, so moving from one tab to another reports only the newly chosen
    // one.
    if (isOn && onClick) onClick(this);
}

ENG_RECORD_DEFINE(AddGoldContinueToogle, ENG_FIELD(AddGold), ENG_LISTED_FIELDS(GC_ADD_GOLD_CONTINUE_TOOGLE_FIELDS))

} // namespace Game
