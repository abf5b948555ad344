#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The settings panel, in its lobby or its battle form. So far only opening, closing and whether it shows.
class SettingsUIControl : public Panel<SettingsUIControl> {
public:
    static constexpr const char* Name = "UI/Settings/SettingsUIControl";

    // The form: the lobby's (true) or the battle's pause settings (false).
    bool IsLobby = true;
    // Runs once when the panel is closed.
    std::function<void()> CallBack;

    // Registered on the main canvas and its object active.
    static bool IsShow();
    // Opens the panel on the main canvas in the lobby form (inIsLobby) or the battle form; inShown (when given)
    // gets the panel once it is up.
    static void ShowSettingPanel(bool inIsLobby, std::function<void()> inCallBack,
                                 std::function<void(SettingsUIControl*)> inShown = nullptr);
    // Closes the panel when present.
    static void HidePanel();
    // The close button: hides the panel and runs CallBack.
    void OnClose();
};
ENG_RECORD(SettingsUIControl)
ENG_REGISTER_COMPONENT(SettingsUIControl)

} // namespace Game
