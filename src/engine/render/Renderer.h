#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace eng {

class Camera;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Draws its object with a list of materials (headless: the state only). The base of mesh, skinned-mesh and
// particle renderers.
class Renderer : public Component {
public:
    std::string_view TypeName() const override { return "Renderer"; }
    bool WantsUpdate() const override { return false; }

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    bool useReflectionProbes = true;
    int sortingOrder = 0;
    // The box around the drawn content in the object's local space.
    Bounds localBounds{{0, 0, 0}, {1, 1, 1}};
    // The box in world space: the local box moved to the object's world position and scaled by its world scale.
    // Rotation is ignored (the box does not grow when the object turns).
    Bounds bounds() const;

    // The materials as assigned, shared with whoever else uses them.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own materials: the first call replaces each shared material by a copy of it (named
    // "<name> (Instance)"); later calls return the same copies. Changing them changes this renderer only.
    const std::vector<std::shared_ptr<Material>>& materials();
    // Sets the list as this renderer's own materials, without copying.
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material);

    // Seen by some camera: the renderer is enabled, its object active, and an enabled camera whose culling mask
    // holds the object's layer has the world bounds in its view (see Camera::CanSee).
    bool isVisible() const;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownCopies_ = false;
};

} // namespace eng
