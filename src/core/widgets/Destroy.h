#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// Timed self-destruction: when created, the object is scheduled for destruction after lifetime seconds of
// game time.
class Destroy final : public eng::Component {
public:
    float lifetime = 2;

    std::string_view TypeName() const override { return "Destroy"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};
ENG_RECORD_DECLARE(Destroy)
ENG_REGISTER_COMPONENT(Destroy)

} // namespace Game
