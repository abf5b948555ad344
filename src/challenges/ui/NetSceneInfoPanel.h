#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/assets/BindByPath.h"

namespace eng::ui {
class RawImage;
}

namespace Game {

class RewardUIItem;
class SceneStaticData;

// The scene strip of the older room lobby: the co-operative scenes open today, easiest first, one shown at a time
// with its name, fight value and room size, plays left, boss picture and drops; the player browses it while
// browsing is allowed.
class NetSceneInfoPanel final : public eng::Component, public ModelAccess<NetSceneInfoPanel> {
public:
#define GC_NET_SCENE_INFO_PANEL_FIELDS(F)                                                                              \
    F(eng::Ref<eng::ui::Text>, SceneName, CountText, FightText)                                                        \
    F(eng::Ref<eng::GameObject>, PreSceneButton, NextSceneButton, ItemInfoParent)                                      \
    F(eng::Ref<eng::ui::RawImage>, MonsterImage)                                                                       \
    F(eng::Ref<Game::RewardUIItem>, Reward)
    ENG_DECLARE_FIELDS(GC_NET_SCENE_INFO_PANEL_FIELDS)

    std::vector<std::shared_ptr<SceneStaticData>> SceneStaticDataList;
    bool CanOperator = true;
    std::shared_ptr<SceneStaticData> NowSceneStaticData;

    std::string_view TypeName() const override {
        return "NetSceneInfoPanel";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
    void OnEnable() override;

    // Shows the scene of the list with that id (the list rebuilt first when empty); an id without a row: nothing.
    void SetDisplayScene(const std::string& inSceneID);
    void SetCanOperator(bool inCanOperator);
    void SetFirstScene();
    // Plays left today in the shown scene's activity; 0 without one.
    int GetNowActivityCount() const;

    void OnNextScene();
    void OnPreScene();
    void OnReward();
    void OnItemBack();
    void OnShowItemInfo() {}

    // The open co-operative scenes, sorted by their lowest fight value.
    void RefreshSceneList();

private:
    int NowIndex() const;
    void RefreshButtons();
};
ENG_RECORD_DECLARE(NetSceneInfoPanel)
ENG_REGISTER_COMPONENT(NetSceneInfoPanel)

} // namespace Game
