#pragma once

#include "engine/physics/Collider.h"

namespace eng {

namespace reflect {
class RecordDesc;
}

// A capsule: a cylinder with half-sphere ends, `height` long in total (ends included) along a local axis. A
// height below twice the radius gives a sphere. The radius follows the larger scale of the two other axes, the
// height the scale along its own axis.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value);
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    Axis direction() const { return direction_; }
    void SetDirection(Axis value);

    std::string_view TypeName() const override { return "CapsuleCollider"; }

protected:
    void BuildWorldShape(const Placement& placement, WorldShape& out) override;

private:
    // The field description (engine/assets) reads the private settings.
    friend const reflect::RecordDesc& EngReflectRecord(const CapsuleCollider*);
    Vector3 center_{};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

} // namespace eng
