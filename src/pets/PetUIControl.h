#pragma once

#include <functional>
#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"
#include "lobby/LobbyPanelOpener.h"

namespace Game {

// The pet hub ("UI/Pet/PetNewUIControl"). The least form the pet screen opens: its modes and the calls the pet
// screen makes; the hub itself lands with its own work.
class PetUIControl final : public Panel<PetUIControl> {
public:
    static constexpr const char* Name = "UI/Pet/PetNewUIControl";
    enum class eMainMode { Info = 0, Dispatch = 1, Forging = 2 };

    eMainMode _MainMode = eMainMode::Info;

    // Opens the hub through the registry and pushes it on the lobby's panel history; the callback gets it, or null.
    static void ShowPanel(std::function<void(PetUIControl*)> callback) {
        OpenOrNull(PanelCanvas::Main, [callback = std::move(callback)](PetUIControl* panel) {
            if (panel) LobbyPanelOpener::Push(*panel);
            if (callback) callback(panel);
        });
    }
    void SetMode(eMainMode inMode) {
        _MainMode = inMode;
        RefreshPanel();
    }
    void RefreshPanel() {}
    void SetPetInfoData(const std::string& /*inPetID*/) {}
};
ENG_RECORD(PetUIControl)
ENG_REGISTER_COMPONENT(PetUIControl)

} // namespace Game
