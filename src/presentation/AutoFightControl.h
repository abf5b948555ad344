#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The main character's automatic fighting, switched on and off as a whole (its enabled flag). So far only its
// presence and the stored choice; the fighting itself lands with the battle companions.
class AutoFightControl : public eng::Component {
public:
    static constexpr const char* InitAutoFightKey = "InitAutoFight";
    // The account's stored choice (under its id followed by InitAutoFightKey; 1 is on): whether automatic
    // fighting is on when a battle starts. Off without an account.
    static bool InitAutoFight();
    static void SetInitAutoFight(bool value);

    std::string_view TypeName() const override { return "AutoFightControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(AutoFightControl)

} // namespace Game
