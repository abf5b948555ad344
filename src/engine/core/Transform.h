#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

class Transform;

// Told when a watched transform's local values are written or its object changes parent, once until the
// watcher rearms it (Transform::Rearm), and when the transform is destroyed. The physics world watches the
// transforms its colliders hang from, so that a query re-reads only the colliders that may have moved.
class TransformWatcher {
public:
    virtual void OnTransformChanged(Transform& transform) = 0;
    virtual void OnTransformDestroyed(Transform& transform) = 0;

protected:
    ~TransformWatcher() = default;
};

// A local value of a Transform: reads as the value itself and tells its transform when it is written whole
// (assignment, compound assignment, Normalize). Writing one coordinate (`localPosition.y = 0`) or through a
// plain reference is not told: write the whole value. A copy is a plain value that tells no transform.
template <class T> class TransformValue : public T {
public:
    TransformValue(Transform& owner, const T& value) : T(value), owner_(&owner) {}
    TransformValue(const TransformValue& other) : T(other) {}
    TransformValue& operator=(const TransformValue& other) { return *this = static_cast<const T&>(other); }
    TransformValue& operator=(const T& value) {
        T::operator=(value);
        Written();
        return *this;
    }
    TransformValue& operator+=(const T& o) { return *this = static_cast<const T&>(*this) + o; }
    TransformValue& operator-=(const T& o) { return *this = static_cast<const T&>(*this) - o; }
    TransformValue& operator*=(float s) { return *this = static_cast<const T&>(*this) * s; }
    TransformValue& operator/=(float s) { return *this = static_cast<const T&>(*this) / s; }
    void Normalize() { *this = this->Normalized(); }
    // Coordinates read only (a write of one would not be told).
    float operator[](int i) const { return T::operator[](i); }
    const T& value() const { return *this; }

private:
    void Written();
    Transform* owner_ = nullptr;
};

// Placement of a scene object relative to its parent: local position, rotation and scale. World values are
// derived through the parents. Every object has exactly one, as its first component.
class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;

    TransformValue<Vector3> localPosition{*this, {}};
    TransformValue<Quaternion> localRotation{*this, {}};
    TransformValue<Vector3> localScale{*this, {1.0f, 1.0f, 1.0f}};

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

    // The watcher told of this transform's changes (one at most; nullptr for none). Setting it arms it.
    TransformWatcher* watcher() const { return watcher_; }
    void SetWatcher(TransformWatcher* watcher) {
        watcher_ = watcher;
        told_ = false;
    }
    // Tells the watcher of the next change again.
    void Rearm() { told_ = false; }
    // Tells the watcher that the placement changed (the local values are written, or the object changed parent).
    void NoteChanged() {
        if (watcher_ && !told_) {
            told_ = true;
            watcher_->OnTransformChanged(*this);
        }
    }

private:
    TransformWatcher* watcher_ = nullptr;
    bool told_ = false;
};

template <class T> inline void TransformValue<T>::Written() {
    if (owner_) owner_->NoteChanged();
}

} // namespace eng
