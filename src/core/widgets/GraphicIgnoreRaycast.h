#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// Lets pointer input through the graphics of its object: they are drawn, but every hit test on them fails, so
// the pointer reaches what lies beneath. Applied whenever the object is enabled.
class GraphicIgnoreRaycast final : public eng::Component {
public:
    std::string_view TypeName() const override { return "GraphicIgnoreRaycast"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
};
ENG_REGISTER_COMPONENT(GraphicIgnoreRaycast)

} // namespace Game
