// The fighter's camp and layers, and its body scale.
#include <bit>
#include <cmath>
#include <cstdint>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterBody.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {
// The body stands this tall in the world, whatever the fighter's scale.
constexpr float kBodyWorldHeight = 10.0f;
} // namespace

int CharacterControl::CampLayer() const {
    const int layer = BattleStageControl::GetLayerByCamp(Camp);
    return IsBoss && layer == 9 ? 15 : layer;
}

void CharacterControl::SetCamp(CampEnum inCamp) {
    Camp = inCamp;
    SetAllLayer(CampLayer());
}

void CharacterControl::SetAllLayer(int layer) {
    // Nodes the template put on CustomLayer keep it while the fighter lives (one without data counts as alive).
    const bool keepCustom = CustomLayer >= 1 && !IsDead();
    gameObject().Walk(
        [&](eng::GameObject& node) {
            if (!(keepCustom && node.layer() == CustomLayer)) node.SetLayer(layer);
            return true;
        },
        true);
}

void CharacterControl::ProcessLayer() {
    const bool gone = (CharacterData && CharacterData->HP < 1) || !IsVisible;
    const int layer = gameObject().layer();
    if (gone && layer != DeadBodyLayer)
        SetAllLayer(DeadBodyLayer);
    else if (!gone && layer == DeadBodyLayer)
        SetAllLayer(CampLayer());
}

void CharacterControl::SetBodyScale(float inScale) {
    if (HostCharacter) return;
    TargetScale = InitScale * inScale;
    if (Game::CharacterSkillControl* skills = CharacterSkillControl.Get())
        skills->TargetScale = skills->InitScale * inScale;
    if (IsCustomColliderSize) return;
    InitBody();
    eng::CharacterBody* body = bodyCollider.Get();
    if (!body) return;
    float scaleY = transform().localScale.y;
    if (scaleY == 0) scaleY = 0.0001f;
    // Two decimals, halves to even.
    const float height = static_cast<float>(std::nearbyint(kBodyWorldHeight / scaleY * 100.0f)) / 100.0f;
    const eng::Vector3 center = body->center();
    // Every status added or removed sets the scale again, mostly to the one the body has: a shape whose values stay
    // the same to the bit is not handed to the physics world to be built again.
    const auto same = [](float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    };
    if (!same(body->height(), height)) body->SetHeight(height);
    if (!same(center.y, height / 2)) body->SetCenter(eng::Vector3{center.x, height / 2, center.z});
}

} // namespace Game
