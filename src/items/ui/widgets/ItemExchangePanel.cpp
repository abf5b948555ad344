/*
 * Lists the formulas of a mode and keeps the cells, the selection marks and the forging screen in
 * step. SetData picks the rows and refills the list, which calls DisplayItem for its cells; that
 * hooks each cell's click to OnFormulaClick and, when the forging screen is found, to the screen
 * as well. The rows in formulas_ are what cell indexes refer to, so they are replaced before the
 * list gets its new count.
 */
#include "items/ui/widgets/ItemExchangePanel.h"

#include "account/model/AccountManager.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "items/ItemExchangeHost.h"
#include "items/data/ItemExchangeStaticData.h"
#include "items/ui/widgets/ItemExchangeFormulaItem.h"

namespace Game {

namespace {

std::string VersionText() {
    GameControl* control = GameControl::Existing();
    AccountManager* account = control ? control->AccountManager.get() : nullptr;
    // Without an account or its version control the filter text is empty.
    return account && account->VersionControlManager ? account->VersionControlManager->VersionInfo() : std::string();
}

// The forging screen when the main canvas has it registered.
ItemExchangeHost* ForgingScreen() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas ? dynamic_cast<ItemExchangeHost*>(canvas->FindPanel(ItemExchangeHost::PanelName)) : nullptr;
}

} // namespace

void ItemExchangePanel::SetData(eMode inMode) {
    // The fill handler is installed once, on the first call that has a List.
    if (!installed_ && List) {
        installed_ = true;
        List->fill = Bind(&ItemExchangePanel::DisplayItem);
    }
    mode_ = inMode;
    using T = ItemExchangeStaticData::eType;
    if (inMode == eMode::EquipMaterial) {
        formulas_ = ItemExchangeStaticData::GetStaticDataList(static_cast<int>(T::EquipMaterial), VersionText());
    } else if (inMode == eMode::SkillMaterial) {
        formulas_ = ItemExchangeStaticData::GetStaticDataList(static_cast<int>(T::SkillMaterial), VersionText());
    }
    // The rows are already stored here, so FormulaList is current even without a List.
    if (!List) return;
    List->SetTotalCount(static_cast<int>(formulas_.size()));
    List->RefillCells(0);
}

void ItemExchangePanel::DisplayItem(eng::GameObject& cell, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= formulas_.size()) return;
    auto* item = cell.GetComponent<ItemExchangeFormulaItem>();
    if (!item) return;
    // Cells are recycled, so listeners from an earlier fill must go first; otherwise one click
    // would report the formula several times.
    item->onClick.clear();
    item->SetData(formulas_[static_cast<std::size_t>(index)]->ID);
    item->onClick.push_back(Bind(&ItemExchangePanel::OnFormulaClick));
    if (ForgingScreen()) {
        item->onClick.push_back([](const std::string& id) {
            // The screen is looked up again at click time, since it may have gone since the cell
            // was filled.
            if (ItemExchangeHost* host = ForgingScreen()) host->OnItemExchangeFormulaClick(id);
        });
    }
}

void ItemExchangePanel::OnFormulaClick(const std::string& formulaId) {
    if (formulaId.empty()) return;
    if (List) {
        for (eng::GameObject* cell : List->ActiveCells()) {
            auto* item = cell ? cell->GetComponent<ItemExchangeFormulaItem>() : nullptr;
            if (!item || !item->Select) continue;
            // Cells with another id are switched off in the same pass, so picking B after A moves
            // the mark.
            item->Select->SetActive(!item->GetStaticID().empty() && item->GetStaticID() == formulaId);
        }
    }
    if (ItemExchangeHost* host = ForgingScreen()) host->ShowFormulaPicked();
}

void ItemExchangePanel::Cancel() {
    if (!List) return;
    for (eng::GameObject* cell : List->ActiveCells()) {
        auto* item = cell ? cell->GetComponent<ItemExchangeFormulaItem>() : nullptr;
        if (item && item->Select) item->Select->SetActive(false);
    }
}

ENG_RECORD_DEFINE(ItemExchangePanel, ENG_FIELD(List))

} // namespace Game
