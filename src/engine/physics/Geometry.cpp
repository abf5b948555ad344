#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace eng::geom {

namespace {

constexpr float kTiny = 1e-12f;

float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

Vector3 ToLocal(const Obb& box, Vector3 p) {
    const Vector3 d = p - box.center;
    return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])};
}

Vector3 DirToLocal(const Obb& box, Vector3 d) {
    return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])};
}

Vector3 ToWorld(const Obb& box, Vector3 local) {
    return box.center + box.axis[0] * local.x + box.axis[1] * local.y + box.axis[2] * local.z;
}

Vector3 DirToWorld(const Obb& box, Vector3 local) {
    return box.axis[0] * local.x + box.axis[1] * local.y + box.axis[2] * local.z;
}

Vector3 ClampToHalf(Vector3 p, Vector3 half) {
    return {std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y), std::clamp(p.z, -half.z, half.z)};
}

// Any unit vector at right angles to v (used when two centres coincide).
Vector3 AnyPerpendicular(Vector3 v) {
    Vector3 p = Vector3::Cross(v, Vector3::up);
    if (p.SqrMagnitude() < 1e-8f) p = Vector3::Cross(v, Vector3::right);
    p = p.Normalized();
    return p.SqrMagnitude() > 0.5f ? p : Vector3::up;
}

Contact RoundedRounded(const WorldShape& a, const WorldShape& b) {
    Vector3 ca, cb;
    const float d2 = ClosestPointsSegmentSegment(a.a, a.b, b.a, b.b, ca, cb);
    Contact c;
    const float s = std::sqrt(d2);
    if (s > 1e-6f) {
        c.normal = (ca - cb) / s;
    } else {
        // Centre lines cross: push apart across both of them.
        Vector3 n = Vector3::Cross(a.b - a.a, b.b - b.a);
        if (n.SqrMagnitude() < 1e-10f) n = AnyPerpendicular(b.b - b.a);
        c.normal = n.Normalized();
    }
    c.distance = s - a.radius - b.radius;
    c.point = cb + c.normal * b.radius;
    return c;
}

// Whether the squared distance to the box, (x - clamp(x))^2 summed over the axes at x = p + d * t, never falls as
// t grows from 0: on each axis the segment stands still, or moves away from the far face starting at or beyond the
// near one (within the slab or past it on the side it moves to). Every step of that sum rounds monotonically, so
// the computed values never fall either, whatever the rounding.
bool DistanceNeverFalls(Vector3 p, Vector3 d, Vector3 half) {
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(p[i]) || !std::isfinite(d[i])) return false;
        const bool still = d[i] == 0.0f;
        const bool out = (d[i] > 0.0f && p[i] >= -half[i]) || (d[i] < 0.0f && p[i] <= half[i]);
        if (!still && !out) return false;
    }
    return true;
}

// The segment p-q (box-local) point closest to the box: the squared distance is convex along the segment, so a
// golden-section search finds it.
float ClosestParamToBox(Vector3 p, Vector3 q, Vector3 half) {
    const Vector3 d = q - p;
    if (d.SqrMagnitude() < kTiny) return 0.0f;
    // A distance that never falls along the segment makes the search end at 0 whatever its path: every point it
    // tries is at t >= 0, none closer than f(0), and the end at 0 is taken on a tie. An upright body standing on a
    // floor is the common case (its segment starts at the bottom).
    if (DistanceNeverFalls(p, d, half)) return 0.0f;
    auto f = [&](float t) {
        const Vector3 x = p + d * t;
        return (x - ClampToHalf(x, half)).SqrMagnitude();
    };
    constexpr float kRatio = 0.6180339887f;
    float lo = 0.0f, hi = 1.0f;
    float m1 = hi - kRatio * (hi - lo), m2 = lo + kRatio * (hi - lo);
    float f1 = f(m1), f2 = f(m2);
    for (int i = 0; i < 36; ++i) {
        if (f1 <= f2) {
            hi = m2;
            m2 = m1;
            f2 = f1;
            m1 = hi - kRatio * (hi - lo);
            f1 = f(m1);
        } else {
            lo = m1;
            m1 = m2;
            f1 = f2;
            m2 = lo + kRatio * (hi - lo);
            f2 = f(m2);
        }
    }
    // The ends are candidates too (the minimum of a convex function may sit exactly there).
    float best = (lo + hi) * 0.5f;
    float fb = f(best);
    if (f(0.0f) <= fb) best = 0.0f, fb = f(0.0f);
    if (f(1.0f) < fb) best = 1.0f;
    return best;
}

Contact RoundedBox(const WorldShape& a, const Obb& box) {
    const Vector3 p = ToLocal(box, a.a);
    const Vector3 q = ToLocal(box, a.b);
    const float t = ClosestParamToBox(p, q, box.half);
    const Vector3 x = p + (q - p) * t;
    const Vector3 onBox = ClampToHalf(x, box.half);
    const float s2 = (x - onBox).SqrMagnitude();
    Contact c;
    if (s2 > kTiny) {
        const float s = std::sqrt(s2);
        c.distance = s - a.radius;
        c.normal = DirToWorld(box, (x - onBox) / s);
        c.point = ToWorld(box, onBox);
        return c;
    }
    // The centre line enters the box: push out through the nearest face from the line's point nearest the centre.
    const Vector3 d = q - p;
    const float dd = d.SqrMagnitude();
    Vector3 inner = dd > kTiny ? p + d * Clamp01(-Vector3::Dot(p, d) / dd) : p;
    if (ClampToHalf(inner, box.half) != inner) inner = x;
    int axis = 0;
    float depth = box.half.x - std::fabs(inner.x);
    for (int i = 1; i < 3; ++i) {
        const float di = box.half[i] - std::fabs(inner[i]);
        if (di < depth) depth = di, axis = i;
    }
    const float sign = inner[axis] >= 0.0f ? 1.0f : -1.0f;
    Vector3 face = inner;
    face[axis] = sign * box.half[axis];
    c.distance = -(depth + a.radius);
    c.normal = box.axis[axis] * sign;
    c.point = ToWorld(box, face);
    return c;
}

Contact BoxBox(const Obb& a, const Obb& b) {
    // Separating axes: 3 + 3 face normals and 9 edge crosses. The largest separation (or least overlap) wins.
    Vector3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i)
        axes[n++] = a.axis[i];
    for (int i = 0; i < 3; ++i)
        axes[n++] = b.axis[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Vector3 l = Vector3::Cross(a.axis[i], b.axis[j]);
            const float len2 = l.SqrMagnitude();
            if (len2 > 1e-6f) axes[n++] = l / std::sqrt(len2);
        }
    const Vector3 d = a.center - b.center;
    float best = -kFar;
    Vector3 bestAxis = Vector3::up;
    for (int k = 0; k < n; ++k) {
        const Vector3 l = axes[k];
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += a.half[i] * std::fabs(Vector3::Dot(a.axis[i], l));
            rb += b.half[i] * std::fabs(Vector3::Dot(b.axis[i], l));
        }
        const float along = Vector3::Dot(d, l);
        const float sep = std::fabs(along) - ra - rb;
        // Face axes win ties: they give the steadier normal.
        if (sep > best + (k < 6 ? 0.0f : 1e-5f)) {
            best = sep;
            bestAxis = along >= 0.0f ? l : -l;
        }
    }
    Contact c;
    c.distance = best;
    c.normal = bestAxis;
    c.point = ClosestPointOnObb(a.center, b);
    return c;
}

Contact Flip(const Contact& c) {
    // c was measured from the other side: its point lies on the first shape.
    Contact f;
    f.distance = c.distance;
    f.normal = -c.normal;
    f.point = c.point + c.normal * c.distance;
    return f;
}

Contact Primitive(const WorldShape& a, const WorldShape& b) {
    if (a.kind == WorldShape::Kind::Rounded) {
        if (b.kind == WorldShape::Kind::Rounded) return RoundedRounded(a, b);
        return RoundedBox(a, b.box);
    }
    if (b.kind == WorldShape::Kind::Rounded) return Flip(RoundedBox(b, a.box));
    return BoxBox(a.box, b.box);
}

bool RaySphere(Vector3 o, Vector3 d, Vector3 c, float r, RayResult& out) {
    const Vector3 m = o - c;
    const float bq = Vector3::Dot(m, d);
    const float cq = m.SqrMagnitude() - r * r;
    if (cq <= 0.0f || bq > 0.0f) return false;
    const float disc = bq * bq - cq;
    if (disc < 0.0f) return false;
    out.distance = -bq - std::sqrt(disc);
    out.normal = r > 0.0f ? (o + d * out.distance - c) / r : -d;
    return true;
}

bool RayCapsule(Vector3 o, Vector3 d, Vector3 a, Vector3 b, float r, RayResult& out) {
    if ((o - ClosestPointOnSegment(o, a, b)).SqrMagnitude() <= r * r) return false;
    bool hit = false;
    const Vector3 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    if (len2 > kTiny) {
        const float len = std::sqrt(len2);
        const Vector3 ax = ab / len;
        const Vector3 oc = o - a;
        const Vector3 dp = d - ax * Vector3::Dot(d, ax);
        const Vector3 op = oc - ax * Vector3::Dot(oc, ax);
        const float qa = dp.SqrMagnitude();
        if (qa > kTiny) {
            const float qb = 2.0f * Vector3::Dot(op, dp);
            const float qc = op.SqrMagnitude() - r * r;
            const float disc = qb * qb - 4.0f * qa * qc;
            if (disc >= 0.0f) {
                const float t = (-qb - std::sqrt(disc)) / (2.0f * qa);
                const float y = Vector3::Dot(oc + d * t, ax);
                if (t >= 0.0f && y >= 0.0f && y <= len) {
                    out.distance = t;
                    out.normal = ((o + d * t) - (a + ax * y)) / r;
                    hit = true;
                }
            }
        }
    }
    RayResult cap;
    for (Vector3 c : {a, b})
        if (RaySphere(o, d, c, r, cap) && (!hit || cap.distance < out.distance)) out = cap, hit = true;
    return hit;
}

bool RayObb(Vector3 o, Vector3 d, const Obb& box, RayResult& out) {
    const Vector3 lo = ToLocal(box, o);
    const Vector3 ld = DirToLocal(box, d);
    float tmin = -kFar, tmax = kFar;
    int enterAxis = -1;
    float enterSign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(ld[i]) < 1e-9f) {
            if (std::fabs(lo[i]) > box.half[i]) return false;
            continue;
        }
        float t1 = (-box.half[i] - lo[i]) / ld[i];
        float t2 = (box.half[i] - lo[i]) / ld[i];
        float sign = -1.0f; // entering through the negative face
        if (t1 > t2) std::swap(t1, t2), sign = 1.0f;
        if (t1 > tmin) tmin = t1, enterAxis = i, enterSign = sign;
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (enterAxis < 0 || tmin < 0.0f) return false; // starts inside, or the box is behind
    out.distance = tmin;
    out.normal = box.axis[enterAxis] * enterSign;
    return true;
}

// A ray against a box grown by r in every direction (rounded edges): the three boxes grown along one axis and
// the twelve edges as capsules cover it exactly.
bool RayRoundedBox(Vector3 o, Vector3 d, const Obb& box, float r, RayResult& out) {
    if ((ClosestPointOnObb(o, box) - o).SqrMagnitude() <= r * r) return false;
    bool hit = false;
    RayResult part;
    for (int i = 0; i < 3; ++i) {
        Obb grown = box;
        grown.half[i] += r;
        if (RayObb(o, d, grown, part) && (!hit || part.distance < out.distance)) out = part, hit = true;
    }
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        for (int sj = -1; sj <= 1; sj += 2)
            for (int sk = -1; sk <= 1; sk += 2) {
                const Vector3 side = box.axis[j] * (box.half[j] * static_cast<float>(sj)) +
                                     box.axis[k] * (box.half[k] * static_cast<float>(sk));
                const Vector3 e0 = box.center + side - box.axis[i] * box.half[i];
                const Vector3 e1 = box.center + side + box.axis[i] * box.half[i];
                if (RayCapsule(o, d, e0, e1, r, part) && (!hit || part.distance < out.distance)) out = part, hit = true;
            }
    }
    return hit;
}

bool RayPrimitive(const WorldShape& s, Vector3 o, Vector3 d, float r, RayResult& out) {
    if (s.kind == WorldShape::Kind::Rounded) return RayCapsule(o, d, s.a, s.b, s.radius + r, out);
    return r > 0.0f ? RayRoundedBox(o, d, s.box, r, out) : RayObb(o, d, s.box, out);
}

bool SweepPrimitive(const WorldShape& mover, Vector3 motion, const WorldShape& obstacle, float gap, SweepResult& out) {
    const float len = motion.Magnitude();
    if (len < 1e-9f) return false;
    // Rounded movers get the exact distance, which is convex along the motion: Newton steps from below never
    // overshoot. Box against box only has a lower bound, so it advances by the full motion length instead.
    const bool exact = mover.kind == WorldShape::Kind::Rounded || obstacle.kind == WorldShape::Kind::Rounded;
    float t = 0.0f;
    WorldShape at = mover;
    Contact c;
    for (int iter = 0; iter < 32; ++iter) {
        c = Primitive(at, obstacle);
        const float closing = -Vector3::Dot(motion, c.normal);
        if (c.distance <= gap + 1e-4f) {
            if (closing <= 1e-5f * len) return false;
            break;
        }
        if (exact && closing <= 1e-5f * len) return false;
        const float dt = (c.distance - gap) / (exact ? closing : len);
        t += dt;
        if (t > 1.0f) return false;
        at = mover;
        at.Translate(motion * t);
    }
    out.fraction = t;
    out.normal = c.normal;
    out.point = c.point;
    return true;
}

} // namespace

Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    if (len2 < kTiny) return a;
    return a + ab * Clamp01(Vector3::Dot(p - a, ab) / len2);
}

float ClosestPointsSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kTiny && e <= kTiny) {
        s = t = 0.0f;
    } else if (a <= kTiny) {
        t = Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            s = Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > 1e-9f * a * e ? Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
    return (c1 - c2).SqrMagnitude();
}

Vector3 ClosestPointOnObb(Vector3 p, const Obb& box) {
    return ToWorld(box, ClampToHalf(ToLocal(box, p), box.half));
}

bool PointInsideObb(Vector3 p, const Obb& box) {
    const Vector3 l = ToLocal(box, p);
    return std::fabs(l.x) <= box.half.x && std::fabs(l.y) <= box.half.y && std::fabs(l.z) <= box.half.z;
}

Contact ShapeContact(const WorldShape& a, const WorldShape& b, float reach) {
    using Kind = WorldShape::Kind;
    if (a.kind != Kind::BoxSet && b.kind != Kind::BoxSet) return Primitive(a, b);
    Contact best;
    best.distance = kFar;
    if (a.kind == Kind::BoxSet) {
        if (!a.boxes) return best;
        for (const Obb& o : *a.boxes) {
            if (!o.bounds.Expanded(reach).Overlaps(b.bounds)) continue;
            const Contact c = ShapeContact(WorldShape::FromBox(o), b, reach);
            if (c.distance < best.distance) best = c;
        }
        return best;
    }
    if (!b.boxes) return best;
    for (const Obb& o : *b.boxes) {
        if (!o.bounds.Expanded(reach).Overlaps(a.bounds)) continue;
        const Contact c = Primitive(a, WorldShape::FromBox(o));
        if (c.distance < best.distance) best = c;
    }
    return best;
}

bool RayAabb(const Aabb& box, Vector3 o, Vector3 d, float maxDistance) {
    float tmin = 0.0f, tmax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-9f) {
            if (o[i] < box.min[i] || o[i] > box.max[i]) return false;
            continue;
        }
        const float inv = 1.0f / d[i];
        float t1 = (box.min[i] - o[i]) * inv, t2 = (box.max[i] - o[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    return true;
}

bool RayShape(const WorldShape& shape, Vector3 origin, Vector3 direction, float radius, float maxDistance,
              RayResult& out) {
    bool hit = false;
    RayResult r;
    if (shape.kind == WorldShape::Kind::BoxSet) {
        if (!shape.boxes) return false;
        for (const Obb& o : *shape.boxes) {
            if (!RayAabb(o.bounds.Expanded(radius), origin, direction, maxDistance)) continue;
            if (RayPrimitive(WorldShape::FromBox(o), origin, direction, radius, r) &&
                (!hit || r.distance < out.distance))
                out = r, hit = true;
        }
    } else {
        hit = RayPrimitive(shape, origin, direction, radius, out);
    }
    if (!hit || out.distance > maxDistance) return false;
    out.point = origin + direction * out.distance - out.normal * radius;
    return true;
}

bool Sweep(const WorldShape& mover, Vector3 motion, const WorldShape& obstacle, float gap, SweepResult& out) {
    if (mover.kind == WorldShape::Kind::BoxSet) return false;
    if (obstacle.kind != WorldShape::Kind::BoxSet) return SweepPrimitive(mover, motion, obstacle, gap, out);
    if (!obstacle.boxes) return false;
    Aabb swept = Aabb::Union(mover.bounds, {mover.bounds.min + motion, mover.bounds.max + motion}).Expanded(gap);
    bool hit = false;
    SweepResult r;
    for (const Obb& o : *obstacle.boxes) {
        if (!o.bounds.Overlaps(swept)) continue;
        if (SweepPrimitive(mover, motion, WorldShape::FromBox(o), gap, r) && (!hit || r.fraction < out.fraction))
            out = r, hit = true;
    }
    return hit;
}

} // namespace eng::geom
