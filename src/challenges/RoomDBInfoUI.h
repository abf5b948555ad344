#pragma once

#include <memory>

#include "core/ui/PanelKit.h"
#include "engine/assets/BindByPath.h"

namespace Game {

class RoomDBInfo;

// A row of a room list: the room's id, its scene's name and how many members it holds of how many.
class RoomDBInfoUI : public eng::Component {
public:
#define GC_ROOM_DB_INFO_UI_FIELDS(F) F(eng::Ref<eng::ui::Text>, RoomID, SceneName, PlayerCount)
    ENG_DECLARE_FIELDS(GC_ROOM_DB_INFO_UI_FIELDS)

    std::string_view TypeName() const override {
        return "RoomDBInfoUI";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override {
        eng::BindByPath(*this);
    }

    const std::shared_ptr<Game::RoomDBInfo>& GetRoomDBInfo() const {
        return _RoomDBInfo;
    }
    // Fills the row; none empties it.
    void SetRoomDBInfo(std::shared_ptr<Game::RoomDBInfo> inInfo);

private:
    std::shared_ptr<Game::RoomDBInfo> _RoomDBInfo;
};
ENG_RECORD_DECLARE(RoomDBInfoUI)
ENG_REGISTER_COMPONENT(RoomDBInfoUI)

} // namespace Game
