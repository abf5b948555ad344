/*
 * Keeps a list of graphics, gathered on first enabling and by RefreshAllImage, and moves each of
 * them a step per frame. A graphic added later joins at the next RefreshAllImage.
 */
#include "core/widgets/ImageLerpControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game {

void ImageLerpControl::Collect() {
    Images.clear();
    // Goes by the objects' own flags: during this object's activation its children may not read as active yet.
    for (eng::ui::Graphic* graphic : gameObject().GetComponentsInChildren<eng::ui::Graphic>(true)) {
        bool active = true;
        // Climbs from the graphic up to this object, which is itself left out of the test; one
        // inactive object on the way excludes the graphic.
        for (eng::GameObject* g = &graphic->gameObject(); g && g != &gameObject(); g = g->parent()) {
            active = active && g->activeSelf();
        }
        if (active) Images.emplace_back(graphic);
    }
}

void ImageLerpControl::OnEnable() {
    if (started_) return;
    started_ = true;
    // Computed once, so a later change of Speed does not move the cap.
    MaxSpeed = Speed * 0.04f;
    Collect();
}

float ImageLerpControl::StepFraction(float unscaledDelta) const {
    // At Speed 13 the cap is 0.52: a frame of 0.016 s gives 0.208, one of 0.1 s would give 1.3 and
    // is held at 0.52.
    return std::min(unscaledDelta * Speed, MaxSpeed);
}

void ImageLerpControl::Update() {
    const float t = StepFraction(eng::Time::unscaledDeltaTime());
    for (auto& ref : Images) {
        eng::ui::Graphic* graphic = ref.Get();
        if (!graphic) continue;
        eng::Transform& own = graphic->transform();
        // The step is a fraction of what remains, so the approach slows down near the target.
        own.localScale = eng::Vector3::Lerp(own.localScale, Scale, t);
        graphic->color = eng::Color::Lerp(graphic->color, Color, t);
    }
}

void ImageLerpControl::RefreshAllImage() {
    Collect();
    for (auto& ref : Images) {
        eng::ui::Graphic* graphic = ref.Get();
        if (!graphic) continue;
        graphic->transform().localScale = Scale;
        graphic->color = Color;
    }
}

ENG_RECORD_DEFINE(ImageLerpControl, ENG_FIELD(Color), ENG_FIELD(Scale), ENG_FIELD(Speed))

} // namespace Game
