#pragma once

#include "core/ui/PanelKit.h"

namespace Game {

// The friends screen. The least form the lobby opens by name; the friend lists land with the social subsystem.
class FriendUIControl final : public Panel<FriendUIControl> {
public:
    static constexpr const char* Name = "UI/Friend/FriendUIControl";
};
ENG_RECORD(FriendUIControl)
ENG_REGISTER_HEADER_COMPONENT(FriendUIControl)

} // namespace Game
