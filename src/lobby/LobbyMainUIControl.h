#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The lobby main screen. So far only its static instance, the card-colour pictures other widgets index and its
// music.
class LobbyMainUIControl final : public eng::Component {
public:
    // Sprite names indexed by card colour.
    std::vector<std::string> CardColorIcon;
    // The lobby music, played again when a story show closes in the lobby.
    std::string BGM;

    // The screen while it exists, else null.
    static LobbyMainUIControl* Instance();

    std::string_view TypeName() const override { return "LobbyMainUIControl"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
};
ENG_RECORD(LobbyMainUIControl, ENG_FIELD(CardColorIcon), ENG_FIELD(BGM))
ENG_REGISTER_COMPONENT(LobbyMainUIControl)

} // namespace Game
