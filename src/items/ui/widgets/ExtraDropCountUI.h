#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class ExtraDropCountSetting;
class ItemManager;

// The lobby banner of the running extra-drop event: shows the event's text in the current language and hides
// itself once the event has ended.
class ExtraDropCountUI final : public Panel<ExtraDropCountUI> {
public:
    eng::Ref<eng::ui::Text> Info;

    bool WantsUpdate() const override { return true; }
    void Update() override;

    // Keeps the event and shows its text in the current language.
    void SetData(std::shared_ptr<ExtraDropCountSetting> inSetting);
    // The lobby's reminder refresh: hides the banner, queries the events and shows the banner for the first one
    // in list order that runs; stays hidden on a failed query or with none running.
    void Refresh(ItemManager& inItemManager);

    const std::shared_ptr<ExtraDropCountSetting>& Setting() const { return _ExtraDropCountSetting; }

private:
    std::shared_ptr<ExtraDropCountSetting> _ExtraDropCountSetting;
};
ENG_RECORD_DECLARE(ExtraDropCountUI)
ENG_REGISTER_COMPONENT(ExtraDropCountUI)

} // namespace Game
