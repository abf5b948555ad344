#pragma once

#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace eng {
class Material;
class Mesh;
class MeshRenderer;
class Transform;
} // namespace eng

namespace Game {

// A time-based ribbon behind a moving object: points are laid along the object's path, each lives lifeTime
// seconds, colour and width follow a point's age. Once emit is cleared the trail fades out by the alpha of its
// material's "_TintColor" and removes its trail object and itself.
class TrailControl : public eng::Component {
public:
    struct Point {
        float timeCreated = 0;
        float fadeAlpha = 0;
        eng::Vector3 position{};
        eng::Quaternion rotation{};

        float timeAlive() const;
        // Moves the point to the object, created now.
        void update(const eng::Transform& at);
        static Point At(const eng::Transform& at);
    };

    std::shared_ptr<eng::Material> material;
    bool emit = true;
    float lifeTime = 1;
    std::vector<eng::Color> colors;
    std::vector<float> widths;
    float maxAngle = 2;
    float minVertexDistance = 0.1f;
    float maxVertexDistance = 1;
    float optimizeAngleInterval = 0.1f;
    float optimizeDistanceInterval = 0.05f;
    int optimizeCount = 30;
    eng::Vector2 UVShift{0, 0};
    eng::Vector2 UVRate{1, 1};

    std::shared_ptr<eng::Material> instanceMaterial;
    bool emittingDone = false;
    float lifeTimeRatio = 1;
    float fadeOutRatio = 1;
    eng::Ref<eng::GameObject> trailObj;
    std::shared_ptr<eng::Mesh> mesh;
    eng::Ref<eng::MeshRenderer> trailRenderer;
    std::vector<Point> points = std::vector<Point>(100);
    int pointCnt = 0;

    std::string_view TypeName() const override { return "TrailControl"; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The colour and the width of a point at that ratio of its life (0 at birth, 1 at death).
    eng::Color ColorAt(float ratio) const;
    float WidthAt(float ratio) const;

private:
    void InsertPoint();
    void RebuildMesh();
    // Ends the trail: its object and this component.
    void Remove();
};
ENG_RECORD_DECLARE(TrailControl)
ENG_REGISTER_COMPONENT(TrailControl)

} // namespace Game
