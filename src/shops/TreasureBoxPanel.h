#pragma once

#include <functional>
#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace Game {

// The treasure box panel on the top canvas: the contents of a drop id under a title. The least form the item
// screens open; the content list and the purchase lands with the shops.
class TreasureBoxPanel final : public Panel<TreasureBoxPanel> {
public:
    static constexpr const char* Name = "UI/TreasureBox/TreasureBoxPanel";

#define GC_TREASURE_BOX_PANEL_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::Text>, TitleText)                                                                              \
    F(eng::Ref<eng::GameObject>, BuyButton, FreeButton)
    ENG_DECLARE_FIELDS(GC_TREASURE_BOX_PANEL_FIELDS)

    // Shows the panel on the top canvas and calls back with it (null when it could not be shown).
    static void ShowPanel(std::function<void(TreasureBoxPanel*)> callback);
    // The drop's contents under the title, with the buy and free buttons hidden.
    void SetData(const std::string& dropId, const std::string& title);
    const std::string& DropID() const {
        return dropId_;
    }

    // Opens the panel with a drop id and a title.
    static void ShowBox(const std::string& dropId, const std::string& title);
    // Registers the panel's component type.
    static void Register();

private:
    std::string dropId_;
};
ENG_RECORD_DECLARE(TreasureBoxPanel)
ENG_REGISTER_COMPONENT(TreasureBoxPanel)

} // namespace Game
