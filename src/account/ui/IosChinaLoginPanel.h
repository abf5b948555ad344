#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// A two-choice box, China servers or global servers ("UI/IosChinaLoginPanel"), that answers the choice once and
// destroys itself. No step of the login road opens it.
class IosChinaLoginPanel final : public Panel<IosChinaLoginPanel> {
public:
    static constexpr const char* Name = "UI/IosChinaLoginPanel";

#define GC_IOS_CHINA_LOGIN_PANEL_FIELDS(F)                                                                             \
    F(eng::Ref<eng::GameObject>, ChinaSelect, GlobalSelect)                                                            \
    F(eng::Ref<eng::ui::Button>, ChinaButton, GlobalButton, OKButton)
    ENG_DECLARE_FIELDS(GC_IOS_CHINA_LOGIN_PANEL_FIELDS)
    bool IsChina = true;
    std::function<void(bool)> Callback;

    // Creates the box as the last child of the top canvas (else the scene's first canvas), China chosen; null
    // when it cannot be made.
    static IosChinaLoginPanel* ShowIosChinaLoginPanel(std::function<void(bool)> callback);
    void OnChinaServer();
    void OnGlobalServer();
    void OnOKButtonClick();

    void OnAwake() override;

private:
    void Select(bool china);
};

ENG_RECORD_DECLARE(IosChinaLoginPanel)
ENG_REGISTER_COMPONENT(IosChinaLoginPanel)

} // namespace Game
