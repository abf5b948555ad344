/*
 * Switches one hub button, its red point and its picture; a null picture set leaves the picture
 * untouched, whereas a set without the wanted version hides it.
 */
#include "activities/ui/ActivityEventButton.h"

#include "activities/data/BusinessActivityImageDatas.h"
#include "core/EngineHelper.h"

namespace Game {

ENG_RECORD_DEFINE(ActivityEventButton, ENG_LISTED_FIELDS(GC_ACTIVITY_EVENT_BUTTON_FIELDS))

void ActivityEventButton::SetShowHide(bool isShowButton, bool isShowRemind) {
    if (Button) Button->SetActive(isShowButton);
    if (Remind) Remind->SetActive(isShowRemind);
}

void ActivityEventButton::SetImage(const BusinessActivityImageDatas* pictures, std::string_view inVersionID) {
    if (!pictures) return;
    const BusinessActivityImage* found = nullptr;
    for (const BusinessActivityImage& picture : pictures->Datas)
        if (picture.Version == inVersionID) {
            // The search stops here, so with duplicate versions the earliest entry wins.
            found = &picture;
            break;
        }
    if (!Image) return;
    // If the matching entry does not decode, the texture already in place stays, and the picture
    // is still shown because visibility below depends on the match alone.
    if (found)
        if (auto texture = EngineHelper::Base64ToTexture(found->ListImageBase64)) Image->texture = texture;
    Image->gameObject().SetActive(found != nullptr);
}

} // namespace Game
