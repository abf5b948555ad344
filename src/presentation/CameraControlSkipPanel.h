#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// The panel over a camera sequence: the skip button and the boss-name banner. While it shows, the tutorial
// overlay gives way; the banner is hidden whenever the panel shows or hides.
class CameraControlSkipPanel : public Panel<CameraControlSkipPanel> {
public:
    static constexpr const char* Name = "UI/Battle/CameraControlSkipPanel";

#define GC_CAMERA_CONTROL_SKIP_PANEL_FIELDS(F)                                                                         \
    F(eng::Ref<eng::ui::Button>, SkipButton)                                                                           \
    F(eng::Ref<eng::ui::Text>, BossName)                                                                               \
    F(eng::Ref<eng::GameObject>, BossRoot)
    ENG_DECLARE_FIELDS(GC_CAMERA_CONTROL_SKIP_PANEL_FIELDS)

    // Opens the panel and hands it to the callback (none when it cannot open).
    static void ShowUI(std::function<void(CameraControlSkipPanel*)> inCallback);
    // Shows the banner with the name on the registered panel.
    static void ShowBossName(const std::string& inName);

    void OnEnable() override;
    void OnDisable() override;
};
ENG_RECORD_DECLARE(CameraControlSkipPanel)
ENG_REGISTER_COMPONENT(CameraControlSkipPanel)

} // namespace Game
