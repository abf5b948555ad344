#include "shops/ui/CommentUIControl.h"

#include "core/MiscSetting.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"

namespace Game {

void CommentUIControl::ShowPanel(std::function<void(CommentUIControl*)> callback) {
    OpenOrNull(PanelCanvas::Main, std::move(callback));
}

void CommentUIControl::GetPanel(std::function<void(CommentUIControl*)> callback) {
    OpenOrNull(PanelCanvas::Top, std::move(callback));
}

void CommentUIControl::OnAwake() {
    Listen(OKButton, &CommentUIControl::OnOK);
    Listen(NOButton, &CommentUIControl::OnNO);
}

void CommentUIControl::OnOK() {
    Hide();
    // The address is a setting of the edition; OpenUrl refuses (and logs) anything but a web address.
    eng::device::Services::Get().application().OpenUrl(MiscSetting::Instance().NalvexStoreURL);
}

void CommentUIControl::OnNO() {
    Hide();
}

void CommentUIControl::OnDisable() {
    if (onDisable) onDisable();
}

ENG_RECORD_DEFINE(CommentUIControl, ENG_LISTED_FIELDS(GC_COMMENT_UI_FIELDS))

} // namespace Game
