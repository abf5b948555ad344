#pragma once

#include "core/ui/PanelKit.h"
#include "engine/ui/RawImage.h"

namespace Game {

// The gift store's daily picture box: at most once a day on a device, with the catalogue's picture; a tap on the
// picture leads into the store's gift tab.
class CustomStoreMessageBox final : public Panel<CustomStoreMessageBox> {
public:
    static constexpr const char* Name = "UI/Store/New/CustomStoreMessageBox";
    // Day of the year the box was last shown.
    static constexpr const char* OpenMessageBoxDate = "CustomStoreOpenMsgDate";

#define GC_CUSTOM_STORE_MESSAGE_BOX_FIELDS(F)                                                                          \
    F(eng::Ref<eng::ui::RawImage>, RawImage)                                                                           \
    F(eng::Ref<eng::ui::Button>, PictureButton, CloseButton)
    ENG_DECLARE_FIELDS(GC_CUSTOM_STORE_MESSAGE_BOX_FIELDS)

    // Nothing unless the gift store is switched on, scene "6" has a star, the catalogue has a picture and the box
    // was not shown today.
    static void ShowPanel();
    void OnClick();
    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    bool pictureShown_ = false;
};
ENG_RECORD_DECLARE(CustomStoreMessageBox)
ENG_REGISTER_COMPONENT(CustomStoreMessageBox)

} // namespace Game
