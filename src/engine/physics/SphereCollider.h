#pragma once

#include "engine/physics/Collider.h"

namespace eng {

namespace reflect {
class RecordDesc;
}

// A ball around a local centre. The radius grows with the largest axis of the object's lossy scale.
class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value);
    float radius() const { return radius_; }
    // Negative values are taken as 0.
    void SetRadius(float value);

    std::string_view TypeName() const override { return "SphereCollider"; }

protected:
    void BuildWorldShape(const Placement& placement, WorldShape& out) override;

private:
    // The field description (engine/assets) reads the private settings.
    friend const reflect::RecordDesc& EngReflectRecord(const SphereCollider*);
    Vector3 center_{};
    float radius_ = 0.5f;
};

} // namespace eng
