/*
 * Makes an object pulse by swinging its material tint, its scale or both between the original look
 * and a target. Begin records the originals and starts the swing, Update eases toward the current
 * goal and swaps goals on arrival, and End puts the recorded values back.
 */
#include "presentation/ChangeColorAndScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Game {

namespace {

bool SameAt(float inA, float inB, float inScale) {
    // Easing may never land exactly on its goal, so values count as equal when they round to the
    // same step: at scale 100, 0.996 and 1 both give 100, while 0.994 gives 99.
    return eng::Mathf::RoundToInt(inA * inScale) == eng::Mathf::RoundToInt(inB * inScale);
}

} // namespace

bool ChangeColorAndScale::CheckColor(eng::Color inA, eng::Color inB) {
    // Alpha is not compared, so it cannot hold up a swap of goals.
    return SameAt(inA.r, inB.r, 100) && SameAt(inA.g, inB.g, 100) && SameAt(inA.b, inB.b, 100);
}

bool ChangeColorAndScale::CheckScale(eng::Vector3 inA, eng::Vector3 inB) {
    return SameAt(inA.x, inB.x, 10) && SameAt(inA.y, inB.y, 10) && SameAt(inA.z, inB.z, 10);
}

void ChangeColorAndScale::Start() {
    if (Enable) Begin(Mode, ToColor, ColorSpeed, ToScale, ScaleSpeed);
}

void ChangeColorAndScale::Begin(ChangeMode inMode, eng::Color inColor, float inColorSpeed, eng::Vector3 inScale,
                                float inScaleSpeed) {
    Mode = inMode;
    ToColor = inColor;
    ColorSpeed = inColorSpeed;
    ToScale = inScale;
    ScaleSpeed = inScaleSpeed;
    _ToColor = inColor;
    _OriginalColorMap.clear();
    // Inactive children are included. The colours and scale found at this moment are the ones End
    // restores.
    for (eng::SkinnedMeshRenderer* renderer : gameObject().GetComponentsInChildren<eng::SkinnedMeshRenderer>(true))
        for (const auto& material : renderer->materials())
            if (material) _OriginalColorMap.emplace_back(material, material->color());
    _ToScale = inScale;
    _OriginalScale = transform().localScale;
    Running = true;
}

void ChangeColorAndScale::End() {
    Running = false;
    for (const auto& [weak, color] : _OriginalColorMap)
        if (auto material = weak.lock()) material->SetColor(color);
    transform().localScale = _OriginalScale;
}

void ChangeColorAndScale::Update() {
    if (!Running) return;
    const float delta = eng::Time::deltaTime();
    if (Mode != ChangeMode::OnlyScale) {
        _NowColor = eng::Color::Lerp(_NowColor, _ToColor, delta * ColorSpeed);
        for (const auto& [weak, color] : _OriginalColorMap)
            if (auto material = weak.lock()) material->SetColor(color * _NowColor);
        if (CheckColor(_NowColor, _ToColor))
            _ToColor = CheckColor(_ToColor, eng::Color::white) ? ToColor : eng::Color::white;
    }
    if (Mode != ChangeMode::OnlyColor) {
        eng::Transform& place = transform();
        place.localScale = eng::Vector3::Lerp(place.localScale, _ToScale, delta * ScaleSpeed);
        // With an original scale of 1 and a target of 1.2, reaching 1.16 counts as 1.2 and turns
        // the goal back to 1; falling to 1.04 counts as 1 and turns it to 1.2 again.
        if (CheckScale(place.localScale, _ToScale))
            _ToScale = CheckScale(place.localScale, _OriginalScale) ? ToScale : _OriginalScale;
    }
}

ENG_RECORD_DEFINE(ChangeColorAndScale, ENG_FIELD(Enable), ENG_FIELD(Mode), ENG_FIELD(ToColor), ENG_FIELD(ColorSpeed),
                  ENG_FIELD(ToScale), ENG_FIELD(ScaleSpeed))

} // namespace Game
