#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class SceneData;
class SceneStaticData;

// One stage entry of the chapter list, a cell reused for other stages as the list scrolls: the background and
// icons of the stage's kind, its name, stars, the energy of the next play, the protection item's chip and the
// lock cover of a stage without a record (which ignores clicks). A selected entry grows to 1.1.
class AdventureSubListObject final : public Panel<AdventureSubListObject> {
public:
    static constexpr const char* Name = "UI/Stage/AdventureSubListObject";
    static constexpr float SelectScale = 1.1f;

    eng::Ref<eng::ui::RectTransform> Rect;
    float TargetScale = 1.0f;
#define GC_ADVENTURE_SUB_LIST_OBJECT_FIELDS(F)                                                                         \
    F(eng::Ref<eng::GameObject>, SelectObj, Bg_Normal, Bg_Elite)                                                       \
    F(eng::Ref<eng::ui::Image>, Bg_Story)                                                                              \
    F(eng::Ref<eng::GameObject>, Bg_Teaching, Bg_TestSkill, TitleBg_Normal, ElemBg_Normal, TitleBg_Boss, ElemBg_Boss)  \
    F(eng::Ref<eng::ui::Image>, Elem)                                                                                  \
    F(eng::Ref<eng::GameObject>, TitleIcon_Story, TitleIcon_Teaching, TitleIcon_TestSkill)
    ENG_DECLARE_FIELDS(GC_ADVENTURE_SUB_LIST_OBJECT_FIELDS)
    eng::Color StarGetColor = eng::Color::white;
    eng::Color StarNoColor = eng::Color::gray;
    eng::Ref<eng::GameObject> StarObj;
    eng::Ref<eng::ui::Image> Star1;
    eng::Ref<eng::ui::Image> Star2;
    eng::Ref<eng::ui::Image> Star3;
    eng::Ref<eng::GameObject> EnergyObj;
    eng::Ref<eng::ui::Text> EnergyText;
    eng::Ref<eng::GameObject> ChipObject;
    eng::Ref<eng::ui::Image> ChipIcon;
    eng::Ref<eng::GameObject> ClearObj;
    eng::Ref<eng::GameObject> NewObj;
    eng::Ref<eng::ui::Text> TitleText;
    eng::Ref<eng::GameObject> HideObj;
    eng::Ref<eng::ui::Button> ClickButton;
    eng::Ref<eng::ui::Button> ChipButton;
    std::function<void(AdventureSubListObject&)> onClick;

    bool Select() const;
    void SetSelect(bool value);
    // The account's record of the entry's stage, or null.
    std::shared_ptr<Game::SceneData> SceneData() const;
    const std::shared_ptr<Game::SceneStaticData>& SceneStaticData() const {
        return _SceneStaticData;
    }
    // Shows the stage (nothing for none) and clears the selection.
    void SetSceneStaticData(std::shared_ptr<Game::SceneStaticData> inData);

    void OnClick();
    void OnChipInfo();

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

protected:
    void OnAwake() override;

private:
    void RefreshElement();
    void RefreshChip();

    std::shared_ptr<Game::SceneStaticData> _SceneStaticData;
    // What the element icon and the chip were last asked for, so that each frame asks again only on a change.
    int requestedElement_ = -1;
    std::string requestedChip_;
};
ENG_RECORD_DECLARE(AdventureSubListObject)
ENG_REGISTER_COMPONENT(AdventureSubListObject)

} // namespace Game
