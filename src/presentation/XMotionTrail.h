#pragma once

#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace eng {
class Material;
class Mesh;
class MeshRenderer;
} // namespace eng

namespace Game {

// One recorded blade position: both ends in world space and the game time of recording.
struct XTrailSection {
    eng::Vector3 pointS{};
    eng::Vector3 pointE{};
    float time = 0;

    // The uniform Catmull-Rom spline of four sections at t, applied to both points and the time alike.
    static XTrailSection Catmull_Rom(const XTrailSection& p0, const XTrailSection& p1, const XTrailSection& p2,
                                     const XTrailSection& p3, float t);
};

// A sword-swing trail between two reference points of a blade: each frame (after the updates) it records the
// blade's ends, smooths the recorded sections with a Catmull-Rom spline and draws a ribbon that narrows and fades
// toward its tail, on a child "Trail". Effects switch the recording with m_turnOn and wait on NowSections.
class XMotionTrail : public eng::Component {
public:
    eng::Vector3 m_refStartPoint{};
    eng::Vector3 m_refEndPoint{};
    bool m_turnOn = true;
    float m_time = 2;
    float m_minDistance = 0.1f;
    eng::Color m_startColor{1, 1, 1, 1};
    eng::Color m_endColor{1, 1, 1, 0};
    float m_trailScale = 1;
    int m_MaxSections = 10;
    int m_MaxSegments = 3;
    std::shared_ptr<eng::Material> m_material;

    // Recorded sections (0 once the trail has died out).
    int NowSections() const { return static_cast<int>(_m_sections.size()); }
    // The mesh drawn on the "Trail" child (none before the component's creation step).
    const std::shared_ptr<eng::Mesh>& Mesh() const { return _m_mesh; }
    eng::GameObject* TrailObject() const;
    // The interpolated sections of the last built mesh, newest first.
    const std::vector<XTrailSection>& InterpolatedSections() const { return _m_sectionsT; }

    std::string_view TypeName() const override { return "XMotionTrail"; }
    void Awake() override;
    void LateUpdate() override;

private:
    void InterpolateTrailMesh();
    void GenerateTrailMesh(float now);

    std::vector<XTrailSection> _m_sections;
    std::vector<XTrailSection> _m_sectionsT;
    std::shared_ptr<eng::Mesh> _m_mesh;
    eng::Ref<eng::GameObject> _m_GO;
};
ENG_RECORD_DECLARE(XMotionTrail)
ENG_REGISTER_COMPONENT(XMotionTrail)

} // namespace Game
