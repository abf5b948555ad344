#pragma once

#include <string>

namespace Game {

// What the formula list needs of the screen that hosts it (the forging screen): the registry name it is found
// under, the picked formula, and showing its OK button and cost display once a formula is picked.
class ItemExchangeHost {
public:
    static constexpr const char* PanelName = "UI/Pet/Forging/PetForgingPanel";

    virtual ~ItemExchangeHost() = default;
    virtual void OnItemExchangeFormulaClick(const std::string& formulaId) = 0;
    virtual void ShowFormulaPicked() = 0;
};

} // namespace Game
