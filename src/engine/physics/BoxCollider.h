#pragma once

#include "engine/physics/Collider.h"

namespace eng {

namespace reflect {
class RecordDesc;
}

// A box around a local centre, turned and scaled with its object.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value);
    Vector3 size() const { return size_; }
    // Negative extents are taken as their size.
    void SetSize(Vector3 value);

    std::string_view TypeName() const override { return "BoxCollider"; }

protected:
    void BuildWorldShape(const Placement& placement, WorldShape& out) override;

private:
    // The field description (engine/assets) reads the private settings.
    friend const reflect::RecordDesc& EngReflectRecord(const BoxCollider*);
    Vector3 center_{};
    Vector3 size_{1.0f, 1.0f, 1.0f};
};

} // namespace eng
