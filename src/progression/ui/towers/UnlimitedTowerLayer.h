#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class SceneStaticData;

// One floor row of a tower: its name, first clear, element, the lock above the next floor, the decorations of the
// top and bottom rows and the selection mark.
class UnlimitedTowerLayer final : public Panel<UnlimitedTowerLayer> {
public:
    static constexpr const char* Name = "UI/Activity/UnlimitedTowerLayer";

#define GC_UNLIMITED_TOWER_LAYER_FIELDS(F)                                                                             \
    F(eng::Ref<eng::ui::Image>, ElemImage)                                                                             \
    F(eng::Ref<eng::ui::Text>, NameText, FirstKillText)                                                                \
    F(eng::Ref<eng::GameObject>, TopObj, GroundObj, LockObj, SelectObj)                                                \
    F(eng::Ref<eng::ui::Button>, ClickButton)
    ENG_DECLARE_FIELDS(GC_UNLIMITED_TOWER_LAYER_FIELDS)

    std::shared_ptr<Game::SceneStaticData> SceneStaticData;
    std::function<void(UnlimitedTowerLayer&)> ClickAction;

    void SetData(std::shared_ptr<Game::SceneStaticData> inFloor, bool IsShowTop, bool IsShowGround, bool IsShowSelect,
                 std::function<void(UnlimitedTowerLayer&)> inCallback);
    // The first clear's name of the floor, or the text of "UI_Stage_Empty".
    std::string GetFirstKillName() const;
    void OnClick() {
        if (ClickAction) ClickAction(*this);
    }
    void OnShowReward() {}

    bool WantsUpdate() const override {
        return true;
    }
    // Keeps the element icon that of the floor the row shows now (rows are reused for other floors).
    void Update() override;

protected:
    void OnAwake() override {
        Listen(ClickButton, &UnlimitedTowerLayer::OnClick);
    }

private:
    int shownElement_ = -1;
};
ENG_RECORD_DECLARE(UnlimitedTowerLayer)
ENG_REGISTER_COMPONENT(UnlimitedTowerLayer)

} // namespace Game
