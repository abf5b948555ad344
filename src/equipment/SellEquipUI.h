#pragma once

#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The bulk equipment sell panel. The least form the item screens open; its own work lands with its subsystem, which
// calls Finish when a run is done.
class SellEquipUI final : public eng::Component {
public:
    static constexpr const char* Name = "UI/Equip/SellEquipUI";

    // Called after a run (a sale or break).
    std::function<void()> Callback;

    std::string_view TypeName() const override { return "SellEquipUI"; }
    bool WantsUpdate() const override { return false; }

    // Shows the panel on the main canvas with the callback; without the canvas or the panel nothing happens
    // (logged).
    static void ShowPanel(std::function<void()> callback);
    // Hides the panel and calls the callback.
    void Finish();
};
ENG_REGISTER_COMPONENT(SellEquipUI)

} // namespace Game
