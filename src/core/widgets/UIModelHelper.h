#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// A marker with one instance per scene: Instance() gives the remembered one, else one found in the scene, else
// a new object "UIModelHelper" carrying it (not kept across scene changes).
class UIModelHelper final : public eng::Component {
public:
    std::string_view TypeName() const override { return "UIModelHelper"; }
    bool WantsUpdate() const override { return false; }

    // Null without an engine.
    static UIModelHelper* Instance();
};
ENG_REGISTER_COMPONENT(UIModelHelper)

} // namespace Game
