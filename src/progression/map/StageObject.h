#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class SceneStaticData;

// A standalone stage node: "STORY" or "BATTLE" with up to three boss elements, the name, earned stars, the clear
// mark of a fully starred story, the lock of a stage without a record, and optionally its level and energy. A
// screen that wants it calls SetData; a locked node ignores clicks.
class StageObject final : public Panel<StageObject> {
public:
    static constexpr const char* Name = "UI/Stage/StageObject";
    static constexpr std::size_t MaxElements = 3;

    eng::Ref<eng::ui::Text> TypeText;
    eng::Ref<eng::ui::Image> TitleImage;
    // The name text (the field is named so in templates; `Name` is the template path).
    eng::Ref<eng::ui::Text> NameText;
    eng::Ref<eng::ui::Image> Bg;
    eng::Ref<eng::GameObject> Star;
    std::vector<eng::Ref<eng::GameObject>> GetStar;
    eng::Ref<eng::GameObject> Lock;
    eng::Ref<eng::GameObject> Select;
    eng::Ref<eng::GameObject> Clear;
    std::vector<eng::Ref<eng::ui::Image>> TypeList;
    eng::Ref<eng::ui::Text> LevelValue;
    eng::Ref<eng::ui::Text> Count;
    eng::Ref<eng::ui::Text> Energy;
    eng::Ref<eng::ui::Button> ClickButton;
    std::shared_ptr<Game::SceneStaticData> SceneStaticData;
    std::function<void(StageObject&)> onClick;

    void SetData(std::shared_ptr<Game::SceneStaticData> inSceneStaticData);
    // Fills again from the kept stage.
    void Refresh() { SetData(SceneStaticData); }
    void OnClick();

protected:
    void OnAwake() override { Listen(ClickButton, &StageObject::OnClick); }
};
ENG_RECORD_DECLARE(StageObject)
ENG_REGISTER_COMPONENT(StageObject)

// A standalone stage link: the stage's name; a click passes the link on.
class StageLinkObject final : public Panel<StageLinkObject> {
public:
    static constexpr const char* Name = "UI/Stage/StageLinkObject";

    eng::Ref<eng::ui::Text> NameText;
    eng::Ref<eng::ui::Button> ClickButton;
    std::function<void(StageLinkObject&)> OnClick;
    std::shared_ptr<Game::SceneStaticData> SceneStaticData;

    // Nothing when the stage is the one kept already.
    void SetData(std::shared_ptr<Game::SceneStaticData> inScene);
    void OnButtonClick() {
        if (OnClick) OnClick(*this);
    }

protected:
    void OnAwake() override { Listen(ClickButton, &StageLinkObject::OnButtonClick); }
};
ENG_RECORD_DECLARE(StageLinkObject)
ENG_REGISTER_COMPONENT(StageLinkObject)

} // namespace Game
