#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A stepping spinner: on the first frame after each RotationTime seconds of real time, ConnectionImg turns by
// -RotationAngle degrees about its axis, whatever the frame rate and the game's time scale.
class ImgAutoRotationControl final : public eng::Component {
public:
    eng::Ref<eng::GameObject> ConnectionImg;
    float RotationTime = 0.1f;
    float RotationAngle = 30;
    double LastUpdateTime = 0;

    std::string_view TypeName() const override { return "ImgAutoRotationControl"; }
    void OnEnable() override;
    void Update() override;

private:
    bool started_ = false;
};
ENG_RECORD_DECLARE(ImgAutoRotationControl)
ENG_REGISTER_COMPONENT(ImgAutoRotationControl)

} // namespace Game
