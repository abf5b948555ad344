#pragma once

#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/assets/BindByPath.h"
#include "social/AccountSubInfoUI.h"

namespace Game {

class PVEBossInfo;
class RoomDBInfo;

// A row of a room list: the room's id, its scene's name, how many members it holds of how many, a head widget per
// member place (the template's first, copied up to a full room) showing the members in order, and a join button.
class RoomDBInfoUI : public eng::Component {
public:
#define GC_ROOM_DB_INFO_UI_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::ui::Text>, RoomID, SceneName, PlayerCount)                                                         \
    F(eng::Ref<Game::AccountSubInfoUI>, HeadTemplate)                                                                  \
    F(eng::Ref<eng::ui::Button>, JoinButton)
    ENG_DECLARE_FIELDS(GC_ROOM_DB_INFO_UI_FIELDS)
    std::vector<eng::Ref<Game::AccountSubInfoUI>> AccountSubInfoUIs;

    std::string_view TypeName() const override {
        return "RoomDBInfoUI";
    }
    bool WantsUpdate() const override {
        return false;
    }
    // Binds the fields, readies the head widgets and fills the row again.
    void Awake() override;

    const std::shared_ptr<Game::RoomDBInfo>& GetRoomDBInfo() const {
        return _RoomDBInfo;
    }
    // Fills the row; none empties it.
    void SetRoomDBInfo(std::shared_ptr<Game::RoomDBInfo> inInfo);
    const std::shared_ptr<Game::PVEBossInfo>& GetPVERoomDBInfo() const {
        return _PVEBossInfo;
    }
    // Shows a boss room instead: only its scene's name (empty for none).
    void SetPVERoomDBInfo(std::shared_ptr<Game::PVEBossInfo> inInfo);
    // The join button: the stage entry checks of the room's scene, then the room-server room of the row's id is
    // joined.
    void OnJoinRoom();

private:
    std::shared_ptr<Game::RoomDBInfo> _RoomDBInfo;
    std::shared_ptr<Game::PVEBossInfo> _PVEBossInfo;
};
ENG_RECORD_DECLARE(RoomDBInfoUI)
ENG_REGISTER_COMPONENT(RoomDBInfoUI)

} // namespace Game
