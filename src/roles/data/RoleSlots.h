#pragma once

#include <memory>
#include <string_view>

namespace eng {
class GameObject;
}

namespace Game {

class RoleData;

// The role cell (the role screens' slot: picture, level, stars, HP bar) as other folders' templates place it:
// those screens fill and empty it through this service, by the object that holds it, without the cell's type. A
// client service (ClientServices); RegisterRolesScreens installs the role screens' answer. Main thread only.
class RoleSlots {
public:
    static constexpr std::string_view ServiceName = "RoleSlots";
    class Default;

    virtual ~RoleSlots() = default;

    // Shows the role (none: the empty slot's look with the bar) with the share of its HP left, 0 to 1, in the
    // expedition's HP form; false when the object holds no role cell.
    virtual bool ShowWithHP(eng::GameObject& cell, const std::shared_ptr<RoleData>& role, float hpRate) = 0;
    // Shows the empty slot; false when the object holds no role cell.
    virtual bool ShowEmpty(eng::GameObject& cell) = 0;
};

// No role screens: the cell is left as it is.
class RoleSlots::Default final : public RoleSlots {
public:
    bool ShowWithHP(eng::GameObject&, const std::shared_ptr<RoleData>&, float) override { return false; }
    bool ShowEmpty(eng::GameObject&) override { return false; }
};

} // namespace Game
