#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/ui/PanelKit.h"

namespace Game {

class ActivityStaticData;
class SceneStaticData;

// What a create-room panel answers: the scene to open a room on (none when cancelled) and whether the room
// matches members automatically.
using CreateRoomCallback = std::function<void(std::shared_ptr<SceneStaticData>, bool)>;

// The shared least form of the two create-room panels: the scene given (else the activity's first scene for the
// account), its name, an auto-match toggle, confirm and cancel; each answer hides the panel.
// Each panel declares the fields of GC_CREATE_ROOM_PANEL_FIELDS.
#define GC_CREATE_ROOM_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::ui::Text>, SceneName)                                                                              \
    F(eng::Ref<eng::ui::Toggle>, AutoMatchToggle)                                                                      \
    F(eng::Ref<eng::ui::Button>, ConfirmButton, CancelButton)

template <class T> class CreateRoomPanelBase : public Panel<T> {
public:
    std::shared_ptr<SceneStaticData> NowScene;
    CreateRoomCallback Callback;

    static void ShowPanel(std::shared_ptr<ActivityStaticData> inActivity, std::shared_ptr<SceneStaticData> inScene,
                          CreateRoomCallback inCallback) {
        Panel<T>::Open(
            PanelCanvas::Top,
            [inActivity, inScene, inCallback](T& panel) { panel.Show(inActivity, inScene, inCallback); },
            [inCallback] {
                if (inCallback) inCallback(nullptr, false);
            });
    }

    void OnConfirm() {
        const auto& toggle = static_cast<T&>(*this).AutoMatchToggle;
        Answer(NowScene, toggle && toggle->isOn());
    }
    void OnCancel() { Answer(nullptr, false); }

protected:
    void OnAwake() override {
        this->Listen(static_cast<T&>(*this).ConfirmButton, &T::OnConfirm);
        this->Listen(static_cast<T&>(*this).CancelButton, &T::OnCancel);
    }

private:
    void Show(const std::shared_ptr<ActivityStaticData>& inActivity, std::shared_ptr<SceneStaticData> inScene,
              CreateRoomCallback inCallback);
    void Answer(std::shared_ptr<SceneStaticData> inScene, bool inAutoMatch) {
        auto callback = std::exchange(Callback, nullptr);
        this->Hide();
        if (callback) callback(std::move(inScene), inAutoMatch);
    }
};

// The create-room panel of the room list.
class CreateNetScenePanel final : public CreateRoomPanelBase<CreateNetScenePanel> {
public:
    ENG_DECLARE_FIELDS(GC_CREATE_ROOM_PANEL_FIELDS)
    static constexpr const char* Name = "UI/Activity/CreateNetScenePanel";
};
ENG_RECORD_DECLARE(CreateNetScenePanel)
ENG_REGISTER_COMPONENT(CreateNetScenePanel)

// The co-operative create-room panel of the room list's "NetPVE" variant.
class CreateCoGamePanel final : public CreateRoomPanelBase<CreateCoGamePanel> {
public:
    ENG_DECLARE_FIELDS(GC_CREATE_ROOM_PANEL_FIELDS)
    static constexpr const char* Name = "UI/Activity/CreateCoGamePanel";
};
ENG_RECORD_DECLARE(CreateCoGamePanel)
ENG_REGISTER_COMPONENT(CreateCoGamePanel)

} // namespace Game
