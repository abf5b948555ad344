#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ActivityStaticData;
class PVEBossInfo;
class PVEBossInfoList;
class PVERoomDBInfoContainer;
class SceneStaticData;
class WWWError;

// The lobby page of the co-operative boss rooms: the running co-operative activities (an all-activities entry
// first), the boss rooms of the game server (the player's own first, then those fought in, then the others),
// create, join, refresh and a keypad join of a room-server room. Entering a boss fight creates a boss room on a room
// server and starts it at once, in a task on the lobby bar's object that outlives the page.
class CoGameRoomListPanel final : public Panel<CoGameRoomListPanel> {
public:
    static constexpr const char* Name = "UI/Activity/CoGameRoomListPanel";

#define GC_CO_GAME_ROOM_LIST_PANEL_FIELDS(F)                                                                           \
    F(eng::Ref<eng::ui::RecyclingList>, ActivityLoopScrollRect, RoomLoopScrollRect)                                    \
    F(eng::Ref<eng::GameObject>, ActivityTemplate, RoomTemplate)                                                       \
    F(eng::Ref<eng::ui::Button>, CreateRoomButton, RefreshButton, InputRoomIDButton, LeaveButton)
    ENG_DECLARE_FIELDS(GC_CO_GAME_ROOM_LIST_PANEL_FIELDS)

    std::vector<std::shared_ptr<ActivityStaticData>> AllPVEActivitys;
    std::shared_ptr<ActivityStaticData> NowActivity;
    std::shared_ptr<ActivityStaticData> EmptyActivity;
    std::vector<std::shared_ptr<SceneStaticData>> AllScenes;
    std::shared_ptr<SceneStaticData> NowScene;
    std::shared_ptr<SceneStaticData> EmptyScene;
    std::shared_ptr<Game::PVERoomDBInfoContainer> PVERoomDBInfoContainer;
    // The last list reply that held rooms; its battle records mark the rooms fought in.
    static inline std::shared_ptr<PVEBossInfoList> thePVEBossInfo;
    std::shared_ptr<PVEBossInfo> NowPVEBossInfo;

    // Opens the page, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(CoGameRoomListPanel*)> inCallback);
    void OnLeave();
    // The logged-in account's id ("" without one): its rooms lead the list.
    static std::string OwnAccountID();
    void InitAllData();
    void OnActivitySelect(std::shared_ptr<ActivityStaticData> inActivity, bool inOn);
    void QueryRooms(const std::string& theGroupID);
    void OnRefreshRooms();
    void OnCreateRoom();
    // The create panel's scene: the roles chosen, a room of it is made and matched.
    void CreateRoomOf(std::shared_ptr<SceneStaticData> scene, bool);
    void NoteCreatedRoom(std::shared_ptr<PVEBossInfo> room) {
        NowPVEBossInfo = std::move(room);
    }
    void OnJoinRoom(const std::string& inRoomID);
    void OnInputRoomID();
    // The room-server task of a boss fight on the lobby bar's object: a new link, the boss room created, then
    // started as soon as this client is in it. A lost link shows "UI_Room_Disconnect" (a retry starts again).
    static void ProcessMatch(std::shared_ptr<PVEBossInfo> inRoom, std::shared_ptr<SceneStaticData> inScene,
                             bool isRetry);

    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    void DisplayActivityItem(eng::GameObject& cell, int index);
    void DisplayRoomItem(eng::GameObject& cell, int index);
    void OnRoomList(std::string inGroup, std::shared_ptr<WWWError> inError, std::shared_ptr<PVEBossInfoList> inList);
    void OnRoom(std::shared_ptr<WWWError> inError, std::shared_ptr<PVEBossInfo> inRoom);
    // The role choice before a fight of the scene; `go` runs on a confirm with at least one battle point.
    static void ChooseRolesThen(std::shared_ptr<SceneStaticData> inScene, std::function<void()> go);
    bool started_ = false;
};
ENG_RECORD_DECLARE(CoGameRoomListPanel)
ENG_REGISTER_COMPONENT(CoGameRoomListPanel)

} // namespace Game
