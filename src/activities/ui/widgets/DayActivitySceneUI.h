#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"

namespace eng::ui {
class RawImage;
}

namespace Game {

class AccountData;
class RewardUIItem;
class SceneData;
class SceneStaticData;

// A stage card of an activity: name, description, level and fight value (red while the account is below them), the
// lock, the story or battle look, the boss elements and picture, the rewards, the stars won, the plays countdown
// and the buttons to fight alone or open a room. Touching the card reports it to its page.
class DayActivitySceneUI final : public Panel<DayActivitySceneUI> {
public:
    static constexpr const char* Name = "DayActivitySceneUI";
    // The scene type of story stages.
    static constexpr const char* StorySceneType = "4";
    static constexpr float SelectScale = 1.04f;

#define GC_DAY_ACTIVITY_SCENE_UI_FIELDS(F)                                                                             \
    F(eng::Ref<eng::ui::Text>, NameText, Description, Level, FightValue, StartText, ResetCountDownTime)                \
    F(eng::Ref<Game::RewardUIItem>, Reward)                                                                            \
    F(eng::Ref<eng::ui::RawImage>, SceneIcon)                                                                          \
    F(eng::Ref<eng::GameObject>, SceneCostUIControl, LevelCheckMask, isSelect, Story_Bg, Story_Icon, Battle_Bg,        \
      Battle_Type, Battle_Type_Bg)                                                                                     \
    F(eng::Ref<eng::ui::Button>, NetButton, CreateRoomButton, StartButton, RewardButton, SelectButton)
    ENG_DECLARE_FIELDS(GC_DAY_ACTIVITY_SCENE_UI_FIELDS)
    std::vector<eng::Ref<eng::ui::Image>> ElementIconList;
    std::vector<eng::Ref<eng::GameObject>> GetStar;
    // Show the stage's lowest fight value rather than its recommended one.
    bool IsMinFightValue = true;
    // The engine-clock second of the next countdown refresh.
    double NextUpdateTime = 0;
    // Called with the card when it is touched (set by the page holding it).
    std::function<void(DayActivitySceneUI&)> OnSelect;

    const std::shared_ptr<Game::SceneStaticData>& GetSceneStaticData() const {
        return _SceneStaticData;
    }
    // Fills the card; setting the stage it shows already does nothing.
    void SetSceneStaticData(std::shared_ptr<Game::SceneStaticData> inScene);
    // The account's record of the stage, or null.
    std::shared_ptr<Game::SceneData> GetSceneData() const;
    static std::shared_ptr<Game::AccountData> GetAccountData();
    bool IsLocked() const {
        return LevelCheckMask && LevelCheckMask->activeInHierarchy();
    }

    // Hides the image, loads "UI/MonsterImage/<name>" and shows it with the texture (left hidden when missing).
    static eng::Routine LoadMonsterImage(eng::Ref<eng::ui::RawImage> inImage, std::string inName);
    // Starts LoadMonsterImage on the client object.
    static void StartLoadMonsterImage(eng::ui::RawImage* inImage, const std::string& inName);

    void OnEnterScene();
    void OnNetPVE();
    void OnCreateRoom();
    void OnReward();

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

protected:
    void OnAwake() override;

private:
    void Clear();
    void OnTouched();

    std::shared_ptr<Game::SceneStaticData> _SceneStaticData;
    bool filled_ = false;
};
ENG_RECORD_DECLARE(DayActivitySceneUI)
ENG_REGISTER_COMPONENT(DayActivitySceneUI)

// The stage entry shared by the activity pages: the stage entry checks, then the team-selection screen for it.
void EnterActivityScene(const std::shared_ptr<SceneStaticData>& inScene);

} // namespace Game
