#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

// Placement of a scene object relative to its parent: local position, rotation and scale. World values are
// derived through the parents. Every object has exactly one, as its first component.
class Transform final : public Component {
public:
    Vector3 localPosition{};
    Quaternion localRotation{};
    Vector3 localScale{1.0f, 1.0f, 1.0f};

    std::string_view TypeName() const override { return "Transform"; }
    bool WantsUpdate() const override { return false; }

    Transform* parent() const;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 localEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 up() const;
    Vector3 right() const;
    void SetForward(Vector3 direction);

    // Local space of this object to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;

    void Translate(Vector3 delta, bool worldSpace = false);
    // Turns by Euler angles about the object's own axes (or the world's).
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up);
};

} // namespace eng
