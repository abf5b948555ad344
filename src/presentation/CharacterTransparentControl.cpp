/*
 * Makes the controlled fighter translucent while something blocks the camera's view. Awake
 * collects the renderers; each Update that has a camera first puts the own materials back, then
 * casts a ray and swaps them again if it is blocked. TransparentMap holds the own materials during
 * a swap, so Restore has to run before the next one.
 */
#include "presentation/CharacterTransparentControl.h"

#include <string>

#include "combat/CharacterControl.h"
#include "combat/FlashControl.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "presentation/GameCameraControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {

// Enemies count as blockers just as scenery does. An object with "block" in its name is passed
// over, and so is one without a renderer, since it hides nothing.
bool BlocksTheView(const eng::RaycastHit& hit) {
    if (!hit.collider) return false;
    const eng::GameObject& object = hit.collider->gameObject();
    using Layer = GameControl::LayerEnum;
    const int layer = object.layer();
    const bool counted = layer == static_cast<int>(Layer::EnemyBoss) || layer == static_cast<int>(Layer::EnemyPlayer) ||
                         layer == static_cast<int>(Layer::Enemy) || layer == static_cast<int>(Layer::Default) ||
                         layer == static_cast<int>(Layer::StaticScene) || layer == static_cast<int>(Layer::Raycast);
    if (!counted || object.name().find("block") != std::string::npos) return false;
    return object.GetComponentInChildren<eng::Renderer>(true) != nullptr;
}

} // namespace

std::shared_ptr<eng::Material> CharacterTransparentControl::TranslucentMaterial() {
    static std::shared_ptr<eng::Material> material;
    const std::string& name = MiscSetting::Instance().TranslucentMaterial;
    if (name.empty()) return nullptr;
    // One material is shared by all fighters and rebuilt only when the configured name changes; an
    // empty name turns the effect off.
    if (!material || material->name != name)
        material = std::make_shared<eng::Material>(eng::Shader::Find(FlashControl::FighterShader), name);
    return material;
}

// The list is filled once, so renderers added to the fighter later are not swapped.
void CharacterTransparentControl::Awake() {
    for (eng::Renderer* renderer : gameObject().GetComponentsInChildren<eng::Renderer>(true))
        SkinnedMeshRenderer.emplace_back(renderer);
}

void CharacterTransparentControl::Restore() {
    for (auto& [renderer, materials] : TransparentMap) {
        if (!renderer) continue;
        for (const auto& material : materials)
            if (material && material->HasProperty("_Flash")) material->SetFloat("_Flash", 1);
        renderer->SetSharedMaterials(materials);
    }
    TransparentMap.clear();
}

void CharacterTransparentControl::Update() {
    if (!CameraControl)
        if (eng::Camera* main = eng::Camera::main())
            CameraControl.Reset(main->gameObject().GetComponent<Game::GameCameraControl>());
    Game::GameCameraControl* camera = CameraControl.Get();
    if (!camera) return;
    // Runs before the returns below, so a fighter that is no longer controlled, or no longer
    // hidden, gets its own materials back in this same update.
    Restore();
    BattleStageControl* stage = BattleStageControl::Instance();
    const Game::CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr;
    if (!main || main->gameObject().name() != gameObject().name()) return;
    const eng::Transform& view = camera->transform();
    // The ray stops one unit short of the camera's Length: with a Length of 10 it covers 9 units,
    // and anything beyond that does not count.
    const auto hits = eng::Physics::RaycastAll(view.position(), view.forward(), camera->Length - 1);
    for (const eng::RaycastHit& hit : hits) {
        if (!BlocksTheView(hit)) continue;
        const auto see = TranslucentMaterial();
        if (!see) return;
        for (const auto& held : SkinnedMeshRenderer) {
            eng::Renderer* renderer = held.Get();
            if (!renderer) continue;
            const std::string& name = renderer->gameObject().name();
            if (name.find("Shadow") != std::string::npos || name == "ArrowDirectionEffect") continue;
            const auto own = renderer->sharedMaterials();
            std::vector<std::shared_ptr<eng::Material>> copies;
            // One copy per material slot: a renderer with three materials gets three copies, so
            // each part of the mesh turns translucent and no copy is shared between renderers.
            for (std::size_t i = 0; i < own.size(); ++i)
                copies.push_back(eng::Material::Copy(*see));
            TransparentMap.emplace_back(held, own);
            renderer->SetMaterials(std::move(copies));
        }
        // One blocker is enough. Handling a second would record the translucent copies as the
        // renderers' own materials, and Restore would end by putting those back.
        return;
    }
}

} // namespace Game
