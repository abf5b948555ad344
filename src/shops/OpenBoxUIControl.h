#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The summon result show on the main canvas. The least form: closing it, with the close type.
class OpenBoxUIControl final : public Panel<OpenBoxUIControl> {
public:
    static constexpr const char* Name = "UI/Store/OpenBoxUIControl";
    enum class eCloseType { OK = 0 };

    // Hides the show and calls the callback.
    void OnClose(std::function<void()> callback, eCloseType type);
    eCloseType LastCloseType() const { return lastCloseType_; }

    // The back key: closes the show (skipping its animation first lands with the show).
    void HidePanel() { Hide(); }
    // Closes the show as confirmed when it is open on the main canvas.
    static void CloseShownAsConfirmed();
    // Registers the show's component type.
    static void Register();

private:
    eCloseType lastCloseType_ = eCloseType::OK;
};
ENG_RECORD_DECLARE(OpenBoxUIControl)
ENG_REGISTER_COMPONENT(OpenBoxUIControl)

} // namespace Game
