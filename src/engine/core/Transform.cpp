/*
 * Derives world placement from local values by walking up the parents on each call; nothing is
 * cached, so the cost grows with depth. World setters convert into the parent's space and then
 * assign the whole local value, which is what notifies the watcher.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace eng {

namespace {
Vector3 SafeInverseScale(Vector3 s) {
    // An axis scaled to 0 cannot be undone; mapping it to 0 keeps infinities and NaN out of the
    // result.
    auto inv = [](float v) { return v == 0.0f ? 0.0f : 1.0f / v; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}
} // namespace

Transform::~Transform() {
    // The watcher is not owned: one that goes away first must be cleared with SetWatcher(nullptr)
    // beforehand.
    if (watcher_) watcher_->OnTransformDestroyed(*this);
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move. Under an unrotated root at (10, 0, 0) with scale 2, local (1,
    // 0, 0) becomes (12, 0, 0).
    Vector3 v = localPosition + localRotation * Vector3::Scale(localScale, local);
    const Transform* p = parent();
    return p ? p->TransformPoint(v) : v;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    Vector3 v = p ? p->InverseTransformPoint(world) : world;
    // Undoes the steps in reverse order, outermost parent first: (12, 0, 0) becomes (12 - 10) / 2
    // = 1 on x.
    return Vector3::Scale(SafeInverseScale(localScale), Quaternion::Inverse(localRotation) * (v - localPosition));
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    // Rotation only: scale and position leave a direction's length and heading alone.
    return rotation() * local;
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return Quaternion::Inverse(rotation()) * world;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition.value();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation : localRotation.value();
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = parent();
    // Chosen so that the parent's rotation times the local one gives back `world`.
    localRotation = p ? Quaternion::Inverse(p->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    // Multiplied axis by axis without regard to rotation, so it is only approximate for a rotated
    // child under a parent with uneven scale.
    return p ? Vector3::Scale(p->lossyScale(), localScale) : localScale.value();
}

Vector3 Transform::forward() const {
    return rotation() * Vector3::forward;
}
Vector3 Transform::up() const {
    return rotation() * Vector3::up;
}
Vector3 Transform::right() const {
    return rotation() * Vector3::right;
}

void Transform::SetForward(Vector3 direction) {
    SetRotation(Quaternion::LookRotation(direction, Vector3::up));
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    // Multiplying on the left turns about the world's axes, on the right about the object's own.
    if (worldSpace)
        SetRotation(q * rotation());
    else
        localRotation = localRotation * q;
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point is turned, then the object itself by the same angle, so it keeps
    // facing the point the same way. Half a turn about up at the origin takes (1, 0, 0) to (-1, 0,
    // 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 dir = worldTarget - position();
    // Closer than a millionth of a unit (1e-6 squared is 1e-12) there is no usable direction, so
    // the rotation is kept.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

} // namespace eng
