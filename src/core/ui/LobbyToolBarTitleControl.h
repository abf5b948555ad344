#pragma once

#include <string>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// On a lobby panel: hands the lobby's top bar (LobbyLinks) the panel's title and help id while the panel is enabled,
// and takes them back when it is disabled (only where they are still the bar's current ones). Nothing happens without a
// bar.
class LobbyToolBarTitleControl : public eng::Component {
public:
    // Text key of the panel's title.
    std::string TitleID;
    // Help id of the panel (the description panel's key); empty for none.
    std::string HelperID;

    std::string_view TypeName() const override { return "LobbyToolBarTitleControl"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override { OnShow(); }
    void OnDisable() override;

    // The enable handling: the bar's title and help become this panel's. Screens that show an already enabled
    // panel call it again after pushing it.
    void OnShow();
    // The panel's help button: the description panel with the localized text of HelperID.
    void OnShowDescription();
};
ENG_RECORD_DECLARE(LobbyToolBarTitleControl)
ENG_REGISTER_COMPONENT(LobbyToolBarTitleControl)

} // namespace Game
