/*
 * Picks an image's sprite by the current language, both on enabling and when ChangeLanguageUnder
 * refreshes a whole subtree.
 */
#include "core/client/UIImageLocalization.h"

#include "content/LocalizationText.h"
#include "engine/core/GameObject.h"

namespace Game {

void UIImageLocalization::OnEnable() {
    if (!TargetImage) {
        TargetImage.Reset(gameObject().GetComponent<eng::ui::Image>());
    }
    ChangeLanguage();
}

void UIImageLocalization::ChangeLanguage() {
    eng::ui::Image* image = TargetImage.Get();
    if (image == nullptr) {
        return;
    }
    const Languages current = LocalizationText::CurrentLanguage();
    for (const LanguageSpriteSetting& setting : Settings) {
        // The first match wins, so a second entry for the same language is never used.
        if (setting.Languages == current) {
            image->sprite = setting.Sprite;
            return;
        }
    }
}

void UIImageLocalization::ChangeLanguageUnder(eng::GameObject& root) {
    for (UIImageLocalization* item : root.GetComponentsInChildren<UIImageLocalization>(false)) {
        // Items skipped here catch up later, because OnEnable applies the language current at that
        // time.
        if (item->isActiveAndEnabled()) {
            item->ChangeLanguage();
        }
    }
}

ENG_RECORD_DEFINE(UIImageLocalization, ENG_FIELD(TargetImage), ENG_FIELD(Settings))

} // namespace Game
