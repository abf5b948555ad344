/*
 * Drives the forging panel's formula choice: it remembers the picked formula, shows its cost and
 * reveals the confirm controls.
 */
#include "runes/PetForgingPanel.h"

#include "items/ItemExchangeStaticData.h"

namespace Game {

void PetForgingPanel::OnItemExchangeFormulaClick(const std::string& formulaId) {
    // Stored before the widget check, so the choice counts even without a cost text.
    selectFormulaId_ = formulaId;
    if (!CostMoneyText) return;
    const auto row = ItemExchangeStaticData::GetStaticData(formulaId);
    // An unknown formula blanks the cost.
    CostMoneyText->text = row ? std::to_string(row->CostMoney) : std::string();
}

void PetForgingPanel::ShowPanel(std::function<void(PetForgingPanel*)> callback) {
    OpenOrNull(PanelCanvas::Main, std::move(callback));
}

void PetForgingPanel::ShowFormulaPicked() {
    if (OKButton) OKButton->SetActive(true);
    if (CostMoneyObject) CostMoneyObject->SetActive(true);
}

} // namespace Game
