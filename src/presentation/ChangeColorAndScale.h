#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace eng {
class Material;
}

namespace Game {

// Pulses a model between its own colours and scale and a goal colour and scale: each frame the colour multiplier
// and the local scale move toward the current goal, and the goal flips once it is reached. End puts the colours
// and scale recorded at Begin back. Used by an AI action, or on its own at start (Enable).
class ChangeColorAndScale : public eng::Component {
public:
    enum class ChangeMode : std::int32_t { ColorAndScale = 0, OnlyColor = 1, OnlyScale = 2 };

    bool Enable = false;
    ChangeMode Mode = ChangeMode::ColorAndScale;
    // A multiplier of each material's own colour.
    eng::Color ToColor = eng::Color::red;
    float ColorSpeed = 5;
    eng::Vector3 ToScale{2, 2, 2};
    float ScaleSpeed = 1;

    // The current colour goal (ToColor or white) and multiplier.
    eng::Color _ToColor = eng::Color::white;
    eng::Color _NowColor = eng::Color::white;
    // Each skinned-mesh material's colour at Begin; a material that went away is skipped.
    std::vector<std::pair<std::weak_ptr<eng::Material>, eng::Color>> _OriginalColorMap;
    // The current scale goal (ToScale or the model's own scale) and the local scale at Begin.
    eng::Vector3 _ToScale{1, 1, 1};
    eng::Vector3 _OriginalScale{1, 1, 1};
    bool Running = false;

    // Records the current colours and local scale, stores the goal and starts; a second Begin while running
    // records the look as it is then. The multiplier is not reset.
    void Begin(ChangeMode inMode, eng::Color inColor, float inColorSpeed, eng::Vector3 inScale, float inScaleSpeed);
    // Stops and puts the recorded colours and scale back.
    void End();

    // Red, green and blue equal in hundredths (alpha ignored).
    static bool CheckColor(eng::Color inA, eng::Color inB);
    // x, y and z equal in tenths.
    static bool CheckScale(eng::Vector3 inA, eng::Vector3 inB);

    std::string_view TypeName() const override { return "ChangeColorAndScale"; }
    void Start() override;
    void Update() override;
};
ENG_ENUM(ChangeColorAndScale::ChangeMode, ColorAndScale, OnlyColor, OnlyScale)
ENG_RECORD_DECLARE(ChangeColorAndScale)
ENG_REGISTER_COMPONENT(ChangeColorAndScale)

} // namespace Game
