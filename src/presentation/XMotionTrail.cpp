/*
 * Runs a blade trail from recording to mesh in one pass per LateUpdate. World-space sections go in
 * at the front of _m_sections and expire from the back, so that list runs from newest to oldest.
 * InterpolateTrailMesh turns it into the denser _m_sectionsT, which GenerateTrailMesh then reads,
 * so the two must run in that order. Awake has to come first, since it creates the child object
 * and the mesh that the later steps write into.
 */
#include "presentation/XMotionTrail.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

XTrailSection XTrailSection::Catmull_Rom(const XTrailSection& p0, const XTrailSection& p1, const XTrailSection& p2,
                                         const XTrailSection& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float a = -t3 + 2 * t2 - t;
    const float b = 3 * t3 - 5 * t2 + 2;
    const float c = -3 * t3 + 4 * t2 + t;
    const float d = t3 - t2;
    XTrailSection out;
    out.pointS = (p0.pointS * a + p1.pointS * b + p2.pointS * c + p3.pointS * d) * 0.5f;
    out.pointE = (p0.pointE * a + p1.pointE * b + p2.pointE * c + p3.pointE * d) * 0.5f;
    out.time = 0.5f * (p0.time * a + p1.time * b + p2.time * c + p3.time * d);
    return out;
}

eng::GameObject* XMotionTrail::TrailObject() const {
    return _m_GO.Get();
}

void XMotionTrail::Awake() {
    // The child sits at the local origin without rotation, so the reference points can be given in
    // this object's own space.
    eng::GameObject* trail = eng::GameObject::Create("Trail", &gameObject());
    trail->transform().localPosition = {};
    trail->transform().localRotation = eng::Quaternion::identity;
    _m_mesh = std::make_shared<eng::Mesh>();
    auto* renderer = trail->AddComponent<eng::MeshRenderer>();
    renderer->mesh = _m_mesh;
    if (m_material) renderer->SetSharedMaterial(m_material);
    _m_GO.Reset(trail);
}

void XMotionTrail::LateUpdate() {
    eng::GameObject* trail = _m_GO.Get();
    if (!trail || !_m_mesh) return;
    const eng::Transform& placement = trail->transform();
    const eng::Vector3 start = placement.TransformPoint(m_refStartPoint);
    const eng::Vector3 end = placement.TransformPoint(m_refEndPoint);
    const auto now = static_cast<float>(eng::Time::time());
    if (m_turnOn) {
        // Distance is measured from the last recorded section, not the last frame, so slow
        // movement adds up: at 0.04 a frame with m_minDistance 0.1, the third frame records.
        const bool moved = _m_sections.empty() ||
                           eng::Vector3::Distance(_m_sections.front().pointS, start) > m_minDistance ||
                           eng::Vector3::Distance(_m_sections.front().pointE, end) > m_minDistance;
        if (moved) _m_sections.insert(_m_sections.begin(), XTrailSection{start, end, now});
    }
    // The back is the oldest section, so the loop can stop at the first one young enough. With
    // m_time 2, a section recorded at 5 goes once the time passes 7. This also runs with m_turnOn
    // false, which lets the trail die out.
    while (!_m_sections.empty() &&
           (now > _m_sections.back().time + m_time || static_cast<int>(_m_sections.size()) > m_MaxSections))
        _m_sections.pop_back();
    // Clearing comes before the count check, otherwise a trail that has become too short would
    // leave its last ribbon on screen.
    _m_mesh->Clear();
    // With m_MaxSections below 4 this returns on every frame and nothing is drawn.
    if (_m_sections.size() < 4) return;
    InterpolateTrailMesh();
    GenerateTrailMesh(now);
}

void XMotionTrail::InterpolateTrailMesh() {
    m_MaxSegments = std::max(m_MaxSegments, 1);
    const std::size_t segments = static_cast<std::size_t>(m_MaxSegments);
    const std::size_t n = _m_sections.size();
    const std::size_t total = segments * (n - 1);
    // Which samples are dropped does not matter, because the loop below overwrites every one that
    // stays. Only the size has to come down to total: 5 sections with 3 segments give 12 samples.
    if (_m_sectionsT.size() > total)
        _m_sectionsT.erase(_m_sectionsT.begin(),
                           _m_sectionsT.begin() + static_cast<std::ptrdiff_t>(_m_sectionsT.size() - total));
    for (std::size_t idx = 0; idx + 1 < n; ++idx) {
        // The newest section has no neighbour before it, so it stands in as its own p0.
        const XTrailSection& p0 = _m_sections[idx == 0 ? 0 : idx - 1];
        const XTrailSection& p1 = _m_sections[idx];
        const XTrailSection& p2 = _m_sections[idx + 1];
        // The oldest recorded section is never taken as p3.
        const XTrailSection& p3 = idx + 2 < n - 1 ? _m_sections[idx + 2] : _m_sections[idx + 1];
        // t stops short of 1, because the next pair supplies that point as its t = 0. With 3
        // segments t is 0, 1/3 and 2/3.
        for (std::size_t i = 0; i < segments; ++i) {
            const XTrailSection sample =
                XTrailSection::Catmull_Rom(p0, p1, p2, p3, static_cast<float>(i) / static_cast<float>(segments));
            const std::size_t k = idx * segments + i;
            if (k < _m_sectionsT.size())
                _m_sectionsT[k] = sample;
            else
                _m_sectionsT.push_back(sample);
        }
    }
}

void XMotionTrail::GenerateTrailMesh(float now) {
    const eng::Transform& placement = _m_GO->transform();
    const std::size_t count = _m_sectionsT.size();
    eng::Mesh built;
    built.vertices.reserve(count * 2);
    built.colors.reserve(count * 2);
    built.uv.reserve(count * 2);
    for (std::size_t k = 0; k < count; ++k) {
        const XTrailSection& section = _m_sectionsT[k];
        // u is the age as a share of m_time, used for both texture and colour. The head is pinned
        // to 0, and an m_time of 0 or less gives 1 to the rest instead of dividing by it.
        const float u =
            k == 0 || m_time <= 0 ? (k == 0 ? 0.0f : 1.0f) : std::clamp((now - section.time) / m_time, 0.0f, 1.0f);
        eng::Vector3 pointS = section.pointS;
        eng::Vector3 pointE = section.pointE;
        const float length = eng::Vector3::Distance(pointS, pointE);
        if (length > 0 && count > 1) {
            const eng::Vector3 dir = (pointS - pointE) / length;
            // Both ends move toward the middle, further with each sample. At m_trailScale 1 and
            // length 2 the last sample moves each end by 1, so they meet in a point.
            const float shrink = m_trailScale * (static_cast<float>(k) / static_cast<float>(count - 1)) * 0.5f * length;
            pointS = pointS - dir * shrink;
            pointE = pointE + dir * shrink;
        }
        // Sections stay where the blade was in the world, so they are converted again on each
        // build to cancel the object's movement since.
        built.vertices.push_back(placement.InverseTransformPoint(pointS));
        built.vertices.push_back(placement.InverseTransformPoint(pointE));
        built.uv.push_back({u, 0});
        built.uv.push_back({u, 1});
        const eng::Color colour = eng::Color::Lerp(m_startColor, m_endColor, u);
        built.colors.push_back(colour);
        built.colors.push_back(colour);
    }
    for (int q = 0; q + 1 < static_cast<int>(count); ++q) {
        const int v = 2 * q;
        // Each sample owns two vertices, so a quad joins v and v + 1 to the next pair, v + 2 and v
        // + 3.
        built.triangles.insert(built.triangles.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
    }
    // The new content is assigned into the existing mesh because the renderer shares that object;
    // the name is carried over, as the assignment would replace it.
    built.name = std::move(_m_mesh->name);
    *_m_mesh = std::move(built);
}

ENG_RECORD_DEFINE(XMotionTrail, ENG_FIELD(m_refStartPoint), ENG_FIELD(m_refEndPoint), ENG_FIELD(m_turnOn),
                  ENG_FIELD(m_time), ENG_FIELD(m_minDistance), ENG_FIELD(m_startColor), ENG_FIELD(m_endColor),
                  ENG_FIELD(m_trailScale), ENG_FIELD(m_MaxSections), ENG_FIELD(m_MaxSegments))

} // namespace Game
