#pragma once

#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/RewardUIItem.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"

namespace Game {

class SceneStaticData;

// A tower: a column of floor rows (highest first), the selected floor's details and the monthly reset countdown;
// its battle button sends the player into the next floor through the team-selection screen. The regular and the
// event tower are the two variants below, which differ only in their panel name.
class UnlimitedTowerPanel : public Panel<UnlimitedTowerPanel> {
public:
    static constexpr const char* Name = "UI/Activity/UnlimitedTowerPanel";
    static constexpr const char* ActivityName = "UI/Activity/ActivityUnlimitedTower";
    // Set by the developer tools to rebuild the floor list the next time the panel is shown.
    static inline bool GmRefresh = false;
    // True while the regular tower is shown, false for the event tower.
    static inline bool NowSelectOldTower = true;
    // The panel name of the variant last opened.
    static inline std::string NowSelectTower;

#define GC_UNLIMITED_TOWER_PANEL_FIELDS(F)                                                                             \
    F(eng::Ref<eng::ui::RecyclingList>, TowerLoopScrollRect)                                                           \
    F(eng::Ref<eng::GameObject>, LayerTemplate)                                                                        \
    F(eng::Ref<eng::ui::Text>, ResetTimeText, SceneNameText)                                                           \
    F(eng::Ref<eng::ui::Image>, MonsterImage)                                                                          \
    F(eng::Ref<eng::ui::Text>, LevelText)                                                                              \
    F(eng::Ref<RewardUIItem>, Reward)                                                                                  \
    F(eng::Ref<eng::ui::Text>, EnergyText)                                                                             \
    F(eng::Ref<eng::ui::Button>, BattleButton, ShopButton)
    ENG_DECLARE_FIELDS(GC_UNLIMITED_TOWER_PANEL_FIELDS)

    eng::Color LevelTextColor = eng::Color::white;
    std::shared_ptr<SceneStaticData> SelectSceneStaticData;
    std::vector<std::shared_ptr<SceneStaticData>> TowerStaticDataList;
    // The row the view starts at after the last list build.
    int FirstShownRow = 0;

    // Open the regular, respectively the event, tower.
    static void ShowPanel();
    static void ActivityShowPanel();

    void OnEnterScene();
    void GoToShop();
    void TowerDisplayItem(eng::GameObject& row, int index);
    void OnClickLayer(class UnlimitedTowerLayer& row);
    void ShowRightInfo(const std::shared_ptr<SceneStaticData>& floor);
    // The time left until 00:00 of the next month's first day, in the countdown's form.
    static std::string ResetTimeString();

    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    // Opens a variant, pushes it on the lobby history and records its reopen action; `finish` (may be empty) runs
    // once the variant is up or could not be opened.
    static void OpenVariant(const char* name, bool isOldTower, std::function<void()> finish = {});
    eng::Routine CreateTowerList();
    eng::Routine ResetCountdown();
    bool IsNextFloor(const SceneStaticData& floor) const;

    eng::RoutineHandle listRoutine_;
    eng::RoutineHandle countdownRoutine_;
};
ENG_RECORD_DECLARE(UnlimitedTowerPanel)
ENG_REGISTER_COMPONENT(UnlimitedTowerPanel)

// The regular tower's panel.
class UnlimitedTowerPanel_Name final : public UnlimitedTowerPanel {
public:
    static constexpr const char* Name = "UI/Activity/UnlimitedTowerPanel";
    std::string_view TypeName() const override { return "UnlimitedTowerPanel_Name"; }
};
ENG_RECORD_DECLARE_DERIVED(UnlimitedTowerPanel_Name, UnlimitedTowerPanel)
ENG_REGISTER_COMPONENT(UnlimitedTowerPanel_Name)

// The event tower's panel.
class UnlimitedTowerPanel_Activity final : public UnlimitedTowerPanel {
public:
    static constexpr const char* Name = "UI/Activity/ActivityUnlimitedTower";
    std::string_view TypeName() const override { return "UnlimitedTowerPanel_Activity"; }
};
ENG_RECORD_DECLARE_DERIVED(UnlimitedTowerPanel_Activity, UnlimitedTowerPanel)
ENG_REGISTER_COMPONENT(UnlimitedTowerPanel_Activity)

} // namespace Game
