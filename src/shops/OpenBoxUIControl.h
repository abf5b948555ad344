#pragma once

#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The summon result show on the main canvas. The least form: closing it, with the close type.
class OpenBoxUIControl final : public eng::Component {
public:
    static constexpr const char* Name = "UI/Store/OpenBoxUIControl";
    enum class eCloseType { OK = 0 };

    std::string_view TypeName() const override { return "OpenBoxUIControl"; }
    bool WantsUpdate() const override { return false; }

    // Hides the show and calls the callback.
    void OnClose(std::function<void()> callback, eCloseType type);
    eCloseType LastCloseType() const { return lastCloseType_; }

    // Installs "close the open show as confirmed" into the item screens' links.
    static void InstallItemLinks();

private:
    eCloseType lastCloseType_ = eCloseType::OK;
};
ENG_REGISTER_COMPONENT(OpenBoxUIControl)

} // namespace Game
