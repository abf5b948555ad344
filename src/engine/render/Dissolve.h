#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace eng {

class Renderer;

// Fades the renderer on its object out by raising the material float "_Amount" at `speed` per second of game
// time from `time`. At 0.65 the renderer is switched off and the fade stops; removing the component after that
// switches the renderer back on. The materials are taken from the renderer at the component's start.
class Dissolve : public Component {
public:
    static constexpr std::string_view AmountProperty = "_Amount";
    // The value at which the renderer goes off.
    static constexpr float HideAmount = 0.65f;

    float speed = 0;
    float time = 0;

    std::string_view TypeName() const override { return "Dissolve"; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Starts the fade again from `time` on the renderer's current materials (a reused component: the renderer may
    // have been given new materials since the start), switching the renderer back on when the fade had hidden it.
    void Restart();

    // The renderer has been switched off by the fade.
    bool IsDissolved() const { return dissolved_; }

private:
    void Write();

    Ref<Renderer> renderer_;
    std::vector<std::shared_ptr<Material>> materials_;
    bool started_ = false;
    bool dissolved_ = false;
};

} // namespace eng
