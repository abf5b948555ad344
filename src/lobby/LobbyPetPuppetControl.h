#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The lobby's 2D pet viewer, on the main camera's object. So far only its place: LobbyControl::Init adds it.
class LobbyPetPuppetControl : public eng::Component {
public:
    std::string_view TypeName() const override { return "LobbyPetPuppetControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(LobbyPetPuppetControl)
ENG_REGISTER_COMPONENT(LobbyPetPuppetControl)

} // namespace Game
