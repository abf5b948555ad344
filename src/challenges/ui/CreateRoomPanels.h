#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ActivityStaticData;
class SceneStaticData;

// What a create-room panel answers: the scene to open a room on (none when nothing was chosen) and a flag (the
// auto-match switch of the stage panel, the easy toggle of the boss panel).
using CreateRoomCallback = std::function<void(std::shared_ptr<SceneStaticData>, bool)>;

// The shared part of the two create-room panels, on the main canvas: the caller's callback, called at most once
// per opening (a hide without a creation answers none and false), the activity list with one activity always
// selected, and the stage entry checks before a creation. Each panel declares GC_CREATE_ROOM_PANEL_FIELDS and
// supplies Activities(), ChooseActivity(), DisplayScenes() and OnCreate().
#define GC_CREATE_ROOM_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::ui::RecyclingList>, ActivityLoopScrollRect)                                                        \
    F(eng::Ref<eng::GameObject>, ActivityTemplate)                                                                     \
    F(eng::Ref<eng::ui::Text>, SceneName)                                                                              \
    F(eng::Ref<eng::ui::Button>, ConfirmButton, CancelButton)

template <class T> class CreateRoomPanelBase : public Panel<T> {
public:
    CreateRoomCallback Callback;
    std::vector<std::shared_ptr<ActivityStaticData>> AllPVEActivitys;
    std::shared_ptr<ActivityStaticData> NowActivity;
    std::shared_ptr<ActivityStaticData> EmptyActivity;
    std::vector<std::shared_ptr<SceneStaticData>> AllScenes;
    std::shared_ptr<SceneStaticData> NowScene;

    static void ShowPanel(std::shared_ptr<ActivityStaticData> inActivity,
                          std::shared_ptr<SceneStaticData> inSceneStaticData, CreateRoomCallback inCallback);

    // Fills the activity list (nothing before the list is readied), then shows the selected activity.
    void InitAllData();
    void DisplayActivityItem(eng::GameObject& cell, int index);
    void OnActivitySelect(std::shared_ptr<ActivityStaticData> inActivity, bool inOn);
    // Turns off every other toggle under the toggle's parent.
    static void ResetAllToggle(eng::ui::Toggle& inToggle);

protected:
    void OnAwake() override;
    void OnDisable() override;
    // The stage entry checks of the scene (none passes at once), then the answer, the callback cleared and the
    // panel hidden; a refusal shows its own message and the panel stays.
    void CreateAfterChecks(std::shared_ptr<SceneStaticData> inScene, bool inFlag);
    void ShowSceneName();

private:
    bool listReady_ = false;
};

// The co-operative boss choice: an activity and a difficulty; the scene is the activity's first of that
// difficulty.
class CreateCoGamePanel final : public CreateRoomPanelBase<CreateCoGamePanel> {
public:
#define GC_CREATE_CO_GAME_PANEL_FIELDS(F)                                                                              \
    GC_CREATE_ROOM_PANEL_FIELDS(F)                                                                                     \
    F(eng::Ref<eng::ui::Image>, BossImage)                                                                             \
    F(eng::Ref<eng::ui::Toggle>, LevelToggle_Easy, LevelToggle_Normal, LevelToggle_Hard)
    ENG_DECLARE_FIELDS(GC_CREATE_CO_GAME_PANEL_FIELDS)
    static constexpr const char* Name = "UI/Activity/CreateCoGamePanel";
    // The activity selected when the caller gives none (or the all entry, whose id is empty).
    static constexpr const char* InitActivityID = "401";
    // The chosen difficulty as the scene's ClassID: "1" easy, "2" normal, "3" hard.
    std::string level = "1";

    std::vector<std::shared_ptr<ActivityStaticData>> Activities() const;
    void ChooseActivity(std::shared_ptr<ActivityStaticData> inActivity);
    void DisplayScenes();
    void OnLevelSelect();
    void OnCreate();

protected:
    void OnPanelAwake();
    friend class CreateRoomPanelBase<CreateCoGamePanel>;
};
ENG_RECORD_DECLARE(CreateCoGamePanel)
ENG_REGISTER_COMPONENT(CreateCoGamePanel)

// The multi-player stage choice: an activity, one of its scenes and the auto-match switch.
class CreateNetScenePanel final : public CreateRoomPanelBase<CreateNetScenePanel> {
public:
#define GC_CREATE_NET_SCENE_PANEL_FIELDS(F)                                                                            \
    GC_CREATE_ROOM_PANEL_FIELDS(F)                                                                                     \
    F(eng::Ref<eng::ui::RecyclingList>, SceneLoopScrollRect)                                                           \
    F(eng::Ref<eng::GameObject>, SceneTemplate)                                                                        \
    F(eng::Ref<eng::ui::Toggle>, AutoMatchToggle)
    ENG_DECLARE_FIELDS(GC_CREATE_NET_SCENE_PANEL_FIELDS)
    static constexpr const char* Name = "UI/Activity/CreateNetScenePanel";

    std::vector<std::shared_ptr<ActivityStaticData>> Activities() const;
    void ChooseActivity(std::shared_ptr<ActivityStaticData> inActivity);
    void DisplayScenes();
    void DisplaySceneItem(eng::GameObject& cell, int index);
    void OnSceneSelect(std::shared_ptr<SceneStaticData> inScene, bool inOn);
    void OnCreate();

protected:
    void OnPanelAwake();
    friend class CreateRoomPanelBase<CreateNetScenePanel>;
};
ENG_RECORD_DECLARE(CreateNetScenePanel)
ENG_REGISTER_COMPONENT(CreateNetScenePanel)

} // namespace Game
