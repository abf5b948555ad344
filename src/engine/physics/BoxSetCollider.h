#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"

namespace eng {

namespace reflect {
class RecordDesc;
}

// Level geometry as one collider: a set of boxes in the object's local space (floors, walls, ramps). Meant to
// stand still; it is not stopped when moved by a body.
class BoxSetCollider : public Collider {
public:
    struct Box {
        Vector3 center{};
        Vector3 size{1.0f, 1.0f, 1.0f};
        Quaternion rotation{};
    };

    const std::vector<Box>& boxes() const { return boxes_; }
    void SetBoxes(std::vector<Box> boxes);
    void AddBox(const Box& box);
    void Clear();

    std::string_view TypeName() const override { return "BoxSetCollider"; }

protected:
    void BuildWorldShape(const Placement& placement, WorldShape& out) override;

private:
    // The field description (engine/assets) reads the private settings.
    friend const reflect::RecordDesc& EngReflectRecord(const BoxSetCollider*);
    std::vector<Box> boxes_;
    std::vector<Obb> world_;
};

} // namespace eng
