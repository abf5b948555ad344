#pragma once

#include <memory>

#include "core/ui/PanelKit.h"
#include "engine/assets/BindByPath.h"

namespace Game {

class NetPlayerInfo;

// A room member row: name, level, head picture and frame, the master and AI marks, and where the template has them,
// the answer to a start question, the ready mark and the main role's picture. The stored-team fight's order panel
// also uses it as a role entry (the name and picture alone).
class NetPlayerItem : public eng::Component {
public:
#define GC_NET_PLAYER_ITEM_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::ui::Text>, Name, Lv, WaitingMessage)                                                               \
    F(eng::Ref<eng::GameObject>, RoomMaster, IsReady, IsAI)                                                            \
    F(eng::Ref<eng::ui::Image>, Icon, HeadFrame, RoleImage)
    ENG_DECLARE_FIELDS(GC_NET_PLAYER_ITEM_FIELDS)
    // Rows of a start question show each member's answer.
    bool IsAskMode = false;

    std::string_view TypeName() const override {
        return "NetPlayerItem";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override {
        eng::BindByPath(*this);
    }

    const std::shared_ptr<Game::NetPlayerInfo>& GetNetPlayerInfo() const {
        return _NetPlayerInfo;
    }
    // Fills the row from the member; none leaves the row as it is.
    void SetNetPlayerInfo(std::shared_ptr<Game::NetPlayerInfo> inInfo);

private:
    std::shared_ptr<Game::NetPlayerInfo> _NetPlayerInfo;
};
ENG_RECORD_DECLARE(NetPlayerItem)
ENG_REGISTER_COMPONENT(NetPlayerItem)

// A room row of the older room screen: the room's name.
class NetRoomInfoItem : public eng::Component {
public:
#define GC_NET_ROOM_INFO_ITEM_FIELDS(F) F(eng::Ref<eng::ui::Text>, Name)
    ENG_DECLARE_FIELDS(GC_NET_ROOM_INFO_ITEM_FIELDS)

    std::string_view TypeName() const override {
        return "NetRoomInfoItem";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override {
        eng::BindByPath(*this);
    }
};
ENG_RECORD_DECLARE(NetRoomInfoItem)
ENG_REGISTER_COMPONENT(NetRoomInfoItem)

} // namespace Game
