/*
 * Opens the help popup and fills it in two steps: the listed objects are hidden at once, and the
 * picture follows when the sprite loader calls back.
 */
#include "lobby/ui/DescriptionPanel.h"

#include "content/LocalizationImage.h"
#include "core/ClientServices.h"
#include "core/widgets/WidgetServices.h"
#include "engine/base/Log.h"

namespace Game {

void DescriptionPanel::ShowPanel(const std::string& inDescription) {
    Open(PanelCanvas::Top, [inDescription](DescriptionPanel& panel) {
        panel.HideObjects();
        panel.Description = inDescription;
        panel.LoadPicture(inDescription);
    });
}

void DescriptionPanel::LoadPicture(const std::string& inDescription) {
    const std::string path = LocalizationImage::Get(inDescription);
    if (path.empty()) eng::log::Warning("help picture: no picture for help id \"{}\"", inDescription);
    // The callback holds a reference instead of the bare panel pointer, since the panel may be
    // gone when the load ends; the result is then dropped. A failed load writes an empty name,
    // which replaces the picture of an earlier help id.
    ClientServices::Current().Get<SpriteLoader>().Load(path, [self = Self()](std::optional<std::string> sprite) {
        DescriptionPanel* panel = self.Get();
        if (panel && panel->DescriptionImage) panel->DescriptionImage->sprite = sprite.value_or(std::string());
    });
}

void DescriptionPanel::HideObjects() {
    for (auto& object : HideListOnDescription) {
        if (object && object->activeSelf()) object->SetActive(false);
    }
}

ENG_RECORD_DEFINE(DescriptionPanel, ENG_LISTED_FIELDS(GC_DESCRIPTION_PANEL_FIELDS))

} // namespace Game
