#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ActivityStaticData;
class RoomDBInfoContainer;
class SceneStaticData;

// The room list of the multi-player co-operative activities: an activity column and a scene column (each led by an
// "all" entry with an empty id), the rooms the game server lists for the selection, the create buttons and a keypad
// join by room id.
class NetRoomListPanel final : public Panel<NetRoomListPanel> {
public:
    static constexpr const char* Name = "UI/Activity/NetRoomListPanel";

#define GC_NET_ROOM_LIST_PANEL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::ui::RecyclingList>, ActivityLoopScrollRect, SceneLoopScrollRect, RoomLoopScrollRect)               \
    F(eng::Ref<eng::GameObject>, ActivityTemplate, SceneTemplate, RoomTemplate, CreateRoom, CreateCoGameRoom)          \
    F(eng::Ref<eng::ui::Button>, CreateRoomButton, CreateCoGameRoomButton, InputRoomIDButton, RefreshButton,           \
      LeaveButton)
    ENG_DECLARE_FIELDS(GC_NET_ROOM_LIST_PANEL_FIELDS)

    std::vector<std::shared_ptr<ActivityStaticData>> AllPVEActivitys;
    std::shared_ptr<ActivityStaticData> NowActivity;
    std::shared_ptr<ActivityStaticData> EmptyActivity;
    std::vector<std::shared_ptr<SceneStaticData>> AllScenes;
    std::shared_ptr<SceneStaticData> NowScene;
    std::shared_ptr<SceneStaticData> EmptyScene;
    std::shared_ptr<Game::RoomDBInfoContainer> RoomDBInfoContainer;

    // Every co-operative activity; records its reopening.
    static void ShowPanel(std::function<void(NetRoomListPanel*)> inCallback);
    // Preselected on the scene and its activity, the rooms queried; records its reopening.
    static void ShowPanel(std::shared_ptr<SceneStaticData> inScene, std::function<void(NetRoomListPanel*)> inCallback);
    // The "NetPVE" activities with the co-operative create button; no reopening.
    static void ShowCoGamePanel(std::function<void(NetRoomListPanel*)> inCallback);

    void OnCreateRoom();
    void OnCreateCoGameRoom();
    void OnInputRoomID();
    void OnRefreshRooms();
    void OnLeave();
    // A row's toggle changed: the row's activity (or scene) and the toggle's new state.
    void OnActivitySelect(std::shared_ptr<ActivityStaticData> inActivity, bool inOn);
    void OnSceneSelect(std::shared_ptr<SceneStaticData> inScene, bool inOn);

    // Fills the activity column (and from it the scene column); nothing before the panel has started.
    void RefreshActivityList();
    void RefreshSceneList();
    void QueryRooms();
    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    void FillActivity(eng::GameObject& cell, int index);
    void FillScene(eng::GameObject& cell, int index);
    void FillRoom(eng::GameObject& cell, int index);
    void ShowCreateButtons(bool inCoGame);

    bool started_ = false;
    bool coGame_ = false;
};
ENG_RECORD_DECLARE(NetRoomListPanel)
ENG_REGISTER_COMPONENT(NetRoomListPanel)

} // namespace Game
