#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/FlashControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"

namespace eng {
class Material;
}

namespace Game {

class CharacterControl;
class DamageInfo;
class UVOffsetControl;

// A breakable body part of a fighter (a boss's arm, a shield): an object with its own collider that missiles can
// hit. Hits on it may be stronger; it adds up the damage taken through it, flashes its own renderers and breaks
// once, when that total reaches BorkenLimitValue of the owner's maximum HP: its listed objects are hidden and its
// effect is played. The owner's revival makes it whole again.
class CharacterControlProxy final : public eng::Component {
public:
    // Renderers of the part that flash when it is hit (template).
    std::vector<eng::Ref<eng::Renderer>> FlashSkinnedMeshRendererList;
    // The owner: the nearest fighter on this object or above it, found when the part starts.
    eng::Ref<Game::CharacterControl> CharacterControl;
    // Hidden when the part breaks, shown again when it is reset (template).
    std::vector<eng::Ref<eng::GameObject>> BrokenPartList;
    std::vector<eng::Ref<Game::FlashControl>> _FlashControls;
    // Effect played on the part when it breaks; none when empty (template).
    std::string BrokenEffectName;
    bool _IsBroken = false;
    // Damage taken through the part since the last reset; it saturates at the 32-bit maximum.
    std::int32_t TotalDamage = 0;
    float ExtraCriticalRate = 0;
    // Values below 1 count as 1 (see DamageRate).
    float ExtraDamageRate = 1;
    // Share of the owner's MAX_HP at which the part breaks (template).
    float BorkenLimitValue = 0.01f;

    // A landed hit, after its damage was applied: below 1 damage nothing happens; otherwise the total grows, the
    // part flashes and, when whole, breaks at its limit.
    void OnDamage(const DamageInfo& inDamageInfo);
    void Flash();
    // The break routine: broken, listed objects hidden, the break effect played.
    void Destroyed();
    // Whole again with a zero total and every listed object shown.
    void Reset();
    bool IsBroken() const { return _IsBroken; }
    // The extra damage rate a hit on the part uses: max(1, ExtraDamageRate).
    float DamageRate() const;

    std::string_view TypeName() const override { return "CharacterControlProxy"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
};
ENG_RECORD_DECLARE(CharacterControlProxy)
ENG_REGISTER_COMPONENT(CharacterControlProxy)

// A material swap: replaces the materials of the skinned renderers under it with its list, enables their texture
// scrollers and lets the flash component above record the new look. Turning Test either way applies it once.
class CharacterMaterialsControl : public eng::Component {
public:
    // The replacement materials (set by code or from MaterialShaders).
    std::vector<std::shared_ptr<eng::Material>> m_NewMaterial;
    std::vector<eng::Ref<Game::UVOffsetControl>> UVList;
    // Authoring switch and the last value acted on.
    bool Test = false;
    bool IsShow = false;
    // Authored replacement materials: one material per shader name, made when the component wakes.
    std::vector<std::string> MaterialShaders;

    void ChangeMaterials();

    std::string_view TypeName() const override { return "CharacterMaterialsControl"; }
    void Awake() override;
    void Update() override;
};
ENG_RECORD_DECLARE(CharacterMaterialsControl)
ENG_REGISTER_COMPONENT(CharacterMaterialsControl)

// Removes its own object once its fighter is dead.
class DeadDestoryControl : public eng::Component {
public:
    eng::Ref<Game::CharacterControl> CharacterControl;

    std::string_view TypeName() const override { return "DeadDestoryControl"; }
    void Update() override;
};
ENG_REGISTER_COMPONENT(DeadDestoryControl)

} // namespace Game
