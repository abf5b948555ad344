#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class SceneStaticData;

// A standalone stage node: "STORY" or "BATTLE" with up to three boss elements, the name, earned stars, the clear
// mark of a fully starred story, the lock of a stage without a record, and optionally its level and energy. A
// screen that wants it calls SetData; a locked node ignores clicks.
class StageObject final : public Panel<StageObject> {
public:
    static constexpr const char* Name = "UI/Stage/StageObject";
    static constexpr std::size_t MaxElements = 3;

#define GC_STAGE_OBJECT_FIELDS(F)                                                                                      \
    F(eng::Ref<eng::ui::Text>, TypeText)                                                                               \
    F(eng::Ref<eng::ui::Image>, TitleImage)                                                                            \
    /* The name text (the field is named so in templates; `Name` is the template path). */                             \
    F(eng::Ref<eng::ui::Text>, NameText)                                                                               \
    F(eng::Ref<eng::ui::Image>, Bg)                                                                                    \
    F(eng::Ref<eng::GameObject>, Star)                                                                                 \
    F(std::vector<eng::Ref<eng::GameObject>>, GetStar)                                                                 \
    F(eng::Ref<eng::GameObject>, Lock, Select, Clear)                                                                  \
    F(std::vector<eng::Ref<eng::ui::Image>>, TypeList)                                                                 \
    F(eng::Ref<eng::ui::Text>, LevelValue, Count, Energy)                                                              \
    F(eng::Ref<eng::ui::Button>, ClickButton)
    ENG_DECLARE_FIELDS(GC_STAGE_OBJECT_FIELDS)
    std::shared_ptr<Game::SceneStaticData> SceneStaticData;
    std::function<void(StageObject&)> onClick;

    void SetData(std::shared_ptr<Game::SceneStaticData> inSceneStaticData);
    // Fills again from the kept stage.
    void Refresh() {
        SetData(SceneStaticData);
    }
    void OnClick();

protected:
    void OnAwake() override {
        Listen(ClickButton, &StageObject::OnClick);
    }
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
