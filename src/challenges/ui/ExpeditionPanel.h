#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"

namespace Game {

class ExpeditionData;
class ExpeditionSceneUI;
class ItemData;
class SceneStaticData;

// The expedition page ("UI/Activity/ExpeditionPanel"): the day's fifteen stage marks (won or not, milestones at
// 2, 5, 8 and 11, the last at 14, an arrow on the current one), a card of the selected stage, a list of every
// stage's card, the time left to the daily reset, the expedition shop, the entry into the current stage (only that
// one) and the sweep of the stages won today, which runs on the client object one request at a time. It queries
// the run when it is created and draws from the held run, also after a failed query.
class ExpeditionPanel final : public Panel<ExpeditionPanel> {
public:
    static constexpr const char* Name = "UI/Activity/ExpeditionPanel";
    static constexpr int StageCount = 15;
    // The overlay flag the sweep holds.
    static constexpr const char* MoppingUpFlag = "MoppingUp";

#define GC_EXPEDITION_PANEL_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::Text>, ResetCountDownTime)                                                                     \
    F(eng::Ref<Game::ExpeditionSceneUI>, NowSceneUI)                                                                   \
    F(eng::Ref<eng::ui::Button>, MopButton, StoreButton)                                                               \
    F(eng::Ref<eng::GameObject>, MopButton_used, SceneCell)                                                            \
    F(eng::Ref<eng::ui::RecyclingList>, SceneList)
    ENG_DECLARE_FIELDS(GC_EXPEDITION_PANEL_FIELDS)
    // The stage backgrounds: 0 normal, 1 normal won, 2 milestone, 3 milestone won, 4 last, 5 last won.
    std::vector<std::string> StageImage;
    // One mark per stage, each with the children "Img_Bg" (an image) and "Arrow".
    std::vector<eng::Ref<eng::GameObject>> StageList;

    std::vector<std::shared_ptr<SceneStaticData>> Scenes;
    std::shared_ptr<ExpeditionData> theExpeditionData;
    float NextUpdateTime = 0;

    // Opens the page, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(ExpeditionPanel*)> inCallback);
    void DisplayScenes();
    void OnShowScene(eng::GameObject& inCell, int inIndex);
    void OnSceneSelect(int inIndex);
    void OnStore();
    void OnEnterScene();
    void OnMoppingUp();
    // Sweeps the first n stages in turn on the client object; a failure ends it with what was gathered.
    static eng::Routine MoppingUp(eng::Ref<ExpeditionPanel> inPage, int inCount);
    // Sweeps one stage; the callback gets (true, the items) or, after the toast of the error, (false, none).
    static void MoppingUp(const std::string& inSceneID,
                          std::function<void(bool, std::vector<std::shared_ptr<ItemData>>)> inCallback);
    // The sweep's used mark: the first stage's daily entries are used up.
    void RefreshMopButton();
    // The picture index of a stage mark.
    static int StagePicture(int inIndex, int inLevel);

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

protected:
    void OnAwake() override;
    void OnEnable() override;
};
ENG_RECORD_DECLARE(ExpeditionPanel)
ENG_REGISTER_COMPONENT(ExpeditionPanel)

} // namespace Game
