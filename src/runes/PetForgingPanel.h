#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "items/ItemExchangeHost.h"

namespace Game {

class ItemStaticData;

// The forging screen, as far as the exchange formula list needs it: the picked formula, its OK button and its
// cost display. The rest of the screen lands with the runes subsystem.
class PetForgingPanel final : public Panel<PetForgingPanel>, public ItemExchangeHost {
public:
    static constexpr const char* Name = ItemExchangeHost::PanelName;

    eng::Ref<eng::GameObject> OKButton;
    eng::Ref<eng::GameObject> CostMoneyObject;
    eng::Ref<eng::ui::Text> CostMoneyText;

    // Remembers the formula for the OK action and shows its money cost.
    void OnItemExchangeFormulaClick(const std::string& formulaId) override;
    void ShowFormulaPicked() override;
    const std::string& SelectFormulaID() const { return selectFormulaId_; }

    // Opens the screen through the registry; the callback gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(PetForgingPanel*)> callback);
    // The equipment info popup took the gem of this item row out of its piece. The screen's refresh lands with the
    // forging screen.
    void OnEquipInfoGemRemove(const std::shared_ptr<ItemStaticData>& /*gemItem*/) {}

private:
    std::string selectFormulaId_;
};
ENG_RECORD(PetForgingPanel, ENG_FIELD(OKButton), ENG_FIELD(CostMoneyObject), ENG_FIELD(CostMoneyText))
ENG_REGISTER_COMPONENT(PetForgingPanel)

} // namespace Game
