#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "engine/math/Quaternion.h"
#include "engine/physics/Geometry.h"

namespace geometry_test {

using namespace eng;

namespace {

// The contact of a capsule against a box as the full golden-section search along the capsule's segment finds it:
// the figures every replay of a recorded battle was made with. The contact of ShapeContact must be this one to the
// bit, however it gets there.
struct Reference {
    static Vector3 Clamp(Vector3 p, Vector3 half) {
        return {std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y), std::clamp(p.z, -half.z, half.z)};
    }
    static Vector3 ToLocal(const Obb& box, Vector3 p) {
        const Vector3 d = p - box.center;
        return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])};
    }
    static float Search(Vector3 p, Vector3 q, Vector3 half) {
        const Vector3 d = q - p;
        if (d.SqrMagnitude() < 1e-12f) return 0.0f;
        auto f = [&](float t) {
            const Vector3 x = p + d * t;
            return (x - Clamp(x, half)).SqrMagnitude();
        };
        constexpr float kRatio = 0.6180339887f;
        float lo = 0.0f, hi = 1.0f;
        float m1 = hi - kRatio * (hi - lo), m2 = lo + kRatio * (hi - lo);
        float f1 = f(m1), f2 = f(m2);
        for (int i = 0; i < 36; ++i) {
            if (f1 <= f2) {
                hi = m2, m2 = m1, f2 = f1, m1 = hi - kRatio * (hi - lo), f1 = f(m1);
            } else {
                lo = m1, m1 = m2, f1 = f2, m2 = lo + kRatio * (hi - lo), f2 = f(m2);
            }
        }
        float best = (lo + hi) * 0.5f;
        float fb = f(best);
        if (f(0.0f) <= fb) best = 0.0f, fb = f(0.0f);
        if (f(1.0f) < fb) best = 1.0f;
        return best;
    }
    // The contact where the capsule's line stays outside the box (the cases below).
    static geom::Contact Contact(const WorldShape& capsule, const Obb& box) {
        const Vector3 p = ToLocal(box, capsule.a);
        const Vector3 q = ToLocal(box, capsule.b);
        const Vector3 x = p + (q - p) * Search(p, q, box.half);
        const Vector3 on = Clamp(x, box.half);
        const float s = std::sqrt((x - on).SqrMagnitude());
        const Vector3 n = (x - on) / s;
        geom::Contact c;
        c.distance = s - capsule.radius;
        c.normal = box.axis[0] * n.x + box.axis[1] * n.y + box.axis[2] * n.z;
        c.point = box.center + box.axis[0] * on.x + box.axis[1] * on.y + box.axis[2] * on.z;
        return c;
    }
};

bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
bool SameBits(Vector3 a, Vector3 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

Obb Box(Vector3 center, Vector3 half, float yaw, float tilt = 0) {
    Obb box;
    box.center = center;
    box.half = half;
    const Quaternion turn = Quaternion::AngleAxis(yaw, Vector3::up) * Quaternion::AngleAxis(tilt, Vector3::right);
    box.axis[0] = turn * Vector3::right;
    box.axis[1] = turn * Vector3::up;
    box.axis[2] = turn * Vector3::forward;
    box.UpdateBounds();
    return box;
}

// A body's capsule: the segment from its bottom sphere's centre up to its top one's.
WorldShape Upright(Vector3 bottom, float radius, float segment) {
    return WorldShape::Rounded(bottom, bottom + Vector3::up * segment, radius);
}

struct CapsuleBoxCase {
    const char* name;
    Obb box;
    WorldShape capsule;
};

void PrintTo(const CapsuleBoxCase& c, std::ostream* os) {
    *os << c.name;
}

class CapsuleAgainstBox : public ::testing::TestWithParam<CapsuleBoxCase> {};

TEST_P(CapsuleAgainstBox, IsTheContactTheFullSearchFinds) {
    const CapsuleBoxCase& c = GetParam();
    const geom::Contact want = Reference::Contact(c.capsule, c.box);
    for (const bool capsuleFirst : {true, false}) {
        const WorldShape box = WorldShape::FromBox(c.box);
        geom::Contact got = capsuleFirst ? geom::ShapeContact(c.capsule, box) : geom::ShapeContact(box, c.capsule);
        if (!capsuleFirst) got = {got.distance, -got.normal, got.point + got.normal * got.distance};
        EXPECT_TRUE(SameBits(got.distance, want.distance)) << got.distance << " against " << want.distance;
        EXPECT_TRUE(SameBits(got.normal, want.normal));
        if (capsuleFirst) {
            EXPECT_TRUE(SameBits(got.point, want.point));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CapsuleAgainstBox,
    ::testing::Values(
        // A body standing just above a floor, at its middle and near its edge.
        CapsuleBoxCase{"StandingOnAFloor", Box({0, -0.5f, 0}, {100, 0.5f, 100}, 0), Upright({3, 0.51f, -7}, 0.5f, 1)},
        CapsuleBoxCase{"NearTheFloorsEdge", Box({0, -0.5f, 0}, {100, 0.5f, 100}, 0),
                       Upright({99.7f, 0.6f, 99.9f}, 0.5f, 1)},
        // Beside a wall turned about the vertical, its bottom within the wall's height.
        CapsuleBoxCase{"BesideATurnedWall", Box({5, 1, 0}, {0.25f, 2, 4}, 37), Upright({3.9f, 0.5f, 1.2f}, 0.4f, 1)},
        // Past a corner of a box, level with it and above it.
        CapsuleBoxCase{"PastACorner", Box({0, 0, 0}, {1, 1, 1}, 0), Upright({2.2f, -0.3f, 1.7f}, 0.3f, 1.5f)},
        CapsuleBoxCase{"AboveABox", Box({0, 0, 0}, {1, 1, 1}, 20), Upright({0.3f, 1.8f, 0.2f}, 0.5f, 1)},
        // A box tilted about the horizontal: the segment crosses the box's frame slanted.
        CapsuleBoxCase{"OverATiltedBox", Box({0, 0, 0}, {2, 0.5f, 2}, 15, 10), Upright({0.5f, 1.2f, 0.5f}, 0.4f, 1)},
        // The segment running downward from above: the nearest point is its far end.
        CapsuleBoxCase{"HangingOverAFloor", Box({0, -0.5f, 0}, {100, 0.5f, 100}, 0),
                       WorldShape::Rounded({1, 2.5f, 1}, {1, 0.6f, 1}, 0.5f)}),
    [](const ::testing::TestParamInfo<CapsuleBoxCase>& param) { return std::string(param.param.name); });

TEST(CapsuleAgainstBoxTest, AThousandBodiesAroundTurnedBoxesGetTheFullSearchsContact) {
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    int compared = 0;
    for (int i = 0; i < 1000; ++i) {
        const Obb box = Box({unit(random) * 5, unit(random), unit(random) * 5},
                            {1.5f + unit(random), 1 + 0.5f * unit(random), 1.5f + unit(random)}, 180 * unit(random),
                            i % 4 == 0 ? 30 * unit(random) : 0);
        const Vector3 bottom = box.center + Vector3{4 * unit(random), 2 * unit(random) + 0.5f, 4 * unit(random)};
        const WorldShape capsule = Upright(bottom, 0.3f + 0.2f * unit(random), 1 + 0.5f * unit(random));
        const geom::Contact got = geom::ShapeContact(capsule, WorldShape::FromBox(box));
        // Only the bodies whose line stays out of the box: inside it the contact is the push out through a face.
        if (got.distance <= -capsule.radius) continue;
        const geom::Contact want = Reference::Contact(capsule, box);
        ASSERT_TRUE(SameBits(got.distance, want.distance) && SameBits(got.normal, want.normal) &&
                    SameBits(got.point, want.point))
            << "case " << i << ": " << got.distance << " against " << want.distance;
        ++compared;
    }
    EXPECT_GT(compared, 500);
}

} // namespace

} // namespace geometry_test
