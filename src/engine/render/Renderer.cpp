/*
 * Keeps one material list that is either shared or this renderer's own, and works out the world
 * box and whether a camera sees it. The flag ownCopies_ tells the two states of the list apart:
 * the shared setters clear it, and the next call of materials() then copies every filled slot.
 * Visibility is asked of the cameras held by the current engine's RenderSystem.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace eng {

Bounds Renderer::bounds() const {
    const Transform& t = transform();
    const Vector3 s = t.lossyScale();
    // A mirrored object has a negative scale; without the absolute value, a scale of -2 would turn
    // a width of 1 into -2 instead of 2.
    const Vector3 absScale{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    return {t.TransformPoint(localBounds.center), Vector3::Scale(localBounds.size, absScale)};
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownCopies_ = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_[0] = std::move(material);
    // The flag covers the whole list, so the next materials() call copies the other slots again
    // too.
    ownCopies_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (!ownCopies_) {
        for (auto& m : materials_) {
            // An empty slot stays null, so the slot numbers do not shift.
            if (!m) continue;
            auto copy = Material::Copy(*m);
            copy->name = m->name + " (Instance)";
            m = std::move(copy);
        }
        ownCopies_ = true;
    }
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownCopies_ = true;
}

std::shared_ptr<Material> Renderer::material() {
    const auto& list = materials();
    return list.empty() ? nullptr : list[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    materials(); // the other slots become this renderer's own as well
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_[0] = std::move(material);
}

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    auto* engine = Engine::TryCurrent();
    auto* system = engine ? engine->FindSystem<RenderSystem>() : nullptr;
    // Without an engine or a render system there is no camera to ask, so nothing is visible.
    if (!system) return false;
    for (const Camera* c : system->cameras())
        if (c->CanSee(*this)) return true;
    return false;
}

} // namespace eng
