/*
 * Builds a ribbon mesh from a list of timed poses kept newest first, where points[0] is the head
 * that follows the object and the last counted entry is the oldest. Start must run before Update,
 * as it makes the separate trail object, the mesh and a private material copy. Each Update drops
 * expired points, coarsens the spacing if there are too many, then moves or adds the head and
 * rebuilds the mesh. When emission has stopped, the mesh keeps its last shape and only the tint
 * fades, until Remove ends both objects.
 */
#include "presentation/TrailControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/TimeNow.h"

namespace Game {

namespace {

constexpr const char* kTintColor = "_TintColor";
constexpr std::size_t kGrowBy = 50;

// The value at ratio over a list read as equal spans of life: none gives the fallback pair, one runs from it to
// the end value, two from the first to the second, more by spans.
template <class T, class Lerp> T ByLife(const std::vector<T>& values, float ratio, T none, T lastWithOne, Lerp lerp) {
    if (values.empty()) return lerp(none, lastWithOne, ratio);
    if (values.size() == 1) return lerp(values[0], lastWithOne, ratio);
    const int spans = static_cast<int>(values.size()) - 1;
    const float scaled = std::clamp(ratio, 0.0f, 1.0f) * static_cast<float>(spans);
    // Capped so that ratio 1 falls in the last span and does not read past the list. With three
    // values, ratio 0.75 scales to 1.5 and blends halfway between the second and third; ratio 1
    // scales to 2, is held to span 1 and gives the third.
    const int span = std::min(static_cast<int>(std::floor(scaled)), spans - 1);
    return lerp(values[static_cast<std::size_t>(span)], values[static_cast<std::size_t>(span) + 1],
                scaled - static_cast<float>(span));
}

} // namespace

float TrailControl::Point::timeAlive() const {
    return Now() - timeCreated;
}

void TrailControl::Point::update(const eng::Transform& at) {
    position = at.position();
    rotation = at.rotation();
    // Updating also restarts the point's age, so the head stays young for as long as it is being
    // moved.
    timeCreated = Now();
}

TrailControl::Point TrailControl::Point::At(const eng::Transform& at) {
    Point point;
    point.update(at);
    return point;
}

void TrailControl::Start() {
    eng::GameObject* trail = eng::GameObject::Create("Trail");
    trail->transform().SetPosition({});
    trail->transform().SetRotation(eng::Quaternion::identity);
    trail->transform().localScale = {1, 1, 1};
    mesh = std::make_shared<eng::Mesh>();
    auto* renderer = trail->AddComponent<eng::MeshRenderer>();
    renderer->mesh = mesh;
    trailObj.Reset(trail);
    trailRenderer.Reset(renderer);
    // A copy, because the fade writes to the tint and must not change the material that was handed
    // in.
    instanceMaterial = material ? eng::Material::Copy(*material) : std::make_shared<eng::Material>();
    if (!instanceMaterial->HasProperty(kTintColor)) instanceMaterial->SetColor(kTintColor, eng::Color::white);
    const float alpha = instanceMaterial->GetColor(kTintColor).a;
    // The guard avoids dividing by a zero alpha.
    fadeOutRatio = alpha > 0 ? 1.0f / alpha : 1.0f;
    renderer->SetMaterial(instanceMaterial);
}

eng::Color TrailControl::ColorAt(float ratio) const {
    return ByLife(colors, ratio, eng::Color::white, eng::Color::clear,
                  [](eng::Color a, eng::Color b, float t) { return eng::Color::Lerp(a, b, t); });
}

float TrailControl::WidthAt(float ratio) const {
    if (widths.empty()) return 1;
    // A single width holds for the whole life, unlike a single colour, which fades towards clear.
    // The fallback values passed below are therefore never used.
    if (widths.size() == 1) return widths[0];
    return ByLife(widths, ratio, 1.0f, 1.0f, [](float a, float b, float t) { return a + (b - a) * t; });
}

void TrailControl::InsertPoint() {
    // The shift below writes to index pointCnt, so that slot must exist first: with 100 points in
    // 100 slots the list grows to 150.
    if (static_cast<std::size_t>(pointCnt) >= points.size()) points.resize(points.size() + kGrowBy);
    // Runs from the back so that no entry is overwritten before it has been copied.
    for (int i = pointCnt; i > 0; --i)
        points[static_cast<std::size_t>(i)] = points[static_cast<std::size_t>(i) - 1];
    points[0] = Point::At(transform());
    ++pointCnt;
}

void TrailControl::Update() {
    // emittingDone latches: setting emit again after a stop is undone here, so a trail cannot be
    // restarted.
    if (!emit) emittingDone = true;
    if (emittingDone) emit = false;

    // Age rises with the index, so trimming from the end can stop at the first point still within
    // its life.
    while (pointCnt > 0 && points[static_cast<std::size_t>(pointCnt) - 1].timeAlive() > lifeTime)
        --pointCnt;

    // Each frame over the limit raises the limit by one and spaces later points further apart.
    // With the defaults, 31 points move the limit to 31, maxAngle to 2.1 and maxVertexDistance to
    // 1.05.
    if (pointCnt > optimizeCount) {
        ++optimizeCount;
        maxAngle += optimizeAngleInterval;
        maxVertexDistance += optimizeDistanceInterval;
    }

    if (emit) {
        if (pointCnt == 0) {
            points[0] = Point::At(transform());
            points[1] = Point::At(transform());
            pointCnt = 2;
        } else if (pointCnt == 1) {
            // An object standing still gets here: its head is renewed each frame while the point
            // behind it expires. The old head becomes the new fixed point.
            InsertPoint();
        }
        // The head moves with the object, so distance and turn are measured from the fixed point
        // behind it. This refers into points, which InsertPoint shifts and may reallocate, so it
        // must not be read after that call.
        const Point& second = points[1];
        const float d2 = eng::Vector3::SqrDistance(second.position, transform().position());
        const bool far = d2 > maxVertexDistance * maxVertexDistance;
        const bool turned = eng::Quaternion::Angle(transform().rotation(), second.rotation) > maxAngle;
        // The minimum distance applies to turns as well. With the defaults, moving 0.5 and turning
        // 3 degrees adds a point, but moving 0.05 adds none however far the object turns.
        if (d2 > minVertexDistance * minVertexDistance && (far || turned))
            InsertPoint();
        else
            points[0].update(transform());
    }

    eng::MeshRenderer* renderer = trailRenderer.Get();
    if (pointCnt < 2) {
        if (renderer) renderer->SetEnabled(false);
        // Faded down to fewer than two points it would stay for ever with nothing drawn: it ends here.
        if (!emit) Remove();
        return;
    }
    if (renderer) renderer->SetEnabled(true);
    // Set before the rebuild and the fade, which both read it.
    lifeTimeRatio = 1.0f / lifeTime;

    if (emit) {
        RebuildMesh();
        return;
    }
    eng::Color tint = instanceMaterial->GetColor(kTintColor);
    // From alpha 1 with a lifeTime of 2, this takes off 0.5 per second.
    tint.a -= fadeOutRatio * lifeTimeRatio * eng::Time::deltaTime();
    if (tint.a > 0)
        instanceMaterial->SetColor(kTintColor, tint);
    else
        Remove();
}

void TrailControl::RebuildMesh() {
    eng::GameObject* trail = trailObj.Get();
    if (!trail || !mesh) return;
    const auto count = static_cast<std::size_t>(pointCnt);
    std::vector<eng::Vector3> vertices(count * 2);
    std::vector<eng::Color> vertexColors(count * 2);
    std::vector<eng::Vector2> uvs(count * 2);
    std::vector<int> triangles;
    // Update calls this only with two or more points, so count - 1 cannot wrap below zero.
    triangles.reserve(6 * (count - 1));
    const float newest = points[0].timeAlive();
    const float oldest = points[count - 1].timeAlive();
    // Equal ages would divide by zero, so the texture then stays at its start. For ages 0.25 to
    // 0.75 the factor is 2, and a point aged 0.5 lies at 0.5 along the ribbon.
    const float uvMultiplier = oldest == newest ? 0.0f : 1.0f / (oldest - newest);
    eng::Transform& placement = trail->transform();
    for (std::size_t i = 0; i < count; ++i) {
        const Point& point = points[i];
        const float alive = point.timeAlive();
        const float ratio = alive * lifeTimeRatio;
        const eng::Color colour = ColorAt(ratio);
        const float width = WidthAt(ratio);
        // The trail object is borrowed to turn each point's local offsets into world positions. At
        // (5, 0, 0), unrotated and with width 2, the pair is (5, 1, 0) and (5, -1, 0).
        placement.SetPosition(point.position);
        placement.SetRotation(point.rotation);
        vertices[2 * i] = placement.TransformPoint({0, width * 0.5f, 0});
        vertices[2 * i + 1] = placement.TransformPoint({0, -width * 0.5f, 0});
        vertexColors[2 * i] = colour;
        vertexColors[2 * i + 1] = colour;
        const float along = (alive - newest) * uvMultiplier;
        uvs[2 * i] = {UVShift.x + UVRate.x * along, UVShift.y};
        uvs[2 * i + 1] = {UVShift.x + UVRate.x * along, UVShift.y + UVRate.y};
        if (i > 0) {
            const int v = static_cast<int>(2 * i);
            // Two triangles join this pair of vertices to the previous one: for i = 1 they are 0,
            // 1, 2 and 3, 2, 1.
            triangles.insert(triangles.end(), {v - 2, v - 1, v, v + 1, v, v - 1});
        }
    }
    // The vertices are already in world space, so the object must return to the origin or they
    // would be moved a second time.
    placement.SetPosition({});
    placement.SetRotation(eng::Quaternion::identity);
    mesh->Clear();
    mesh->vertices = std::move(vertices);
    mesh->colors = std::move(vertexColors);
    mesh->uv = std::move(uvs);
    mesh->triangles = std::move(triangles);
}

void TrailControl::Remove() {
    if (eng::GameObject* trail = trailObj.Get()) eng::Destroy(trail);
    // Emptied so that OnDestroy finds no trail object to destroy again.
    trailObj.Reset();
    eng::Destroy(this);
}

void TrailControl::OnDestroy() {
    // The trail object has no parent: it goes with the component.
    if (eng::GameObject* trail = trailObj.Get()) eng::Destroy(trail);
}

ENG_RECORD_DEFINE(TrailControl, ENG_FIELD(emit), ENG_FIELD(lifeTime), ENG_FIELD(colors), ENG_FIELD(widths),
                  ENG_FIELD(maxAngle), ENG_FIELD(minVertexDistance), ENG_FIELD(maxVertexDistance),
                  ENG_FIELD(optimizeAngleInterval), ENG_FIELD(optimizeDistanceInterval), ENG_FIELD(optimizeCount),
                  ENG_FIELD(UVShift), ENG_FIELD(UVRate))

} // namespace Game
