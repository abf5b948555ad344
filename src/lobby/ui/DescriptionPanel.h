#pragma once

#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

// The help popup on the top canvas: opened with a help id, it hides the listed objects and shows that id's help
// picture for the current language ("StaticData/LocalizationImage"); an unknown id or a failed load leaves the
// picture empty.
class DescriptionPanel final : public Panel<DescriptionPanel> {
public:
    static constexpr const char* Name = "UI/Description/Description";

#define GC_DESCRIPTION_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::ui::Image>, DescriptionImage)                                                                      \
    /* Objects of the template hidden while a help picture shows. */                                                   \
    F(std::vector<eng::Ref<eng::GameObject>>, HideListOnDescription)
    ENG_DECLARE_FIELDS(GC_DESCRIPTION_PANEL_FIELDS)
    // The help id shown last.
    std::string Description;

    // Opens the panel on the top canvas with the help id.
    static void ShowPanel(const std::string& inDescription);
    // Loads the picture of the help id for the current language into DescriptionImage (none when it fails).
    void LoadPicture(const std::string& inDescription);
    // Deactivates every object of HideListOnDescription.
    void HideObjects();
    void OnClickOK() {
        Hide();
    }
    void OnCancel() {
        Hide();
    }
};
ENG_RECORD_DECLARE(DescriptionPanel)
ENG_REGISTER_COMPONENT(DescriptionPanel)

} // namespace Game
