#pragma once

#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemExchangeStaticData;

// The formula list on the exchange tabs of the forging screen: the formulas of the mode's type that the feature
// switches allow, in a recycling list of ItemExchangeFormulaItem cells. A click marks the picked cell and tells the
// forging screen (found in the panel registry) which formula is picked.
class ItemExchangePanel final : public Panel<ItemExchangePanel> {
public:
    enum class eMode { EquipMaterial = 0, SkillMaterial = 1, Equip = 2 };
    using RowList = std::vector<std::shared_ptr<ItemExchangeStaticData>>;

    eng::Ref<eng::ui::RecyclingList> List;

    // Lists the mode's formulas (Equip keeps the current list) and fills the cells again from the first.
    void SetData(eMode inMode);
    // Fills one cell; indexes outside the list are left alone.
    void DisplayItem(eng::GameObject& cell, int index);
    void OnFormulaClick(const std::string& formulaId);
    // Hides every cell's selection mark.
    void Cancel();

    eMode Mode() const { return mode_; }
    const RowList& FormulaList() const { return formulas_; }

private:
    eMode mode_ = eMode::EquipMaterial;
    RowList formulas_;
    bool installed_ = false;
};
ENG_RECORD_DECLARE(ItemExchangePanel)
ENG_REGISTER_COMPONENT(ItemExchangePanel)

} // namespace Game
