/*
 * Puts text in the current language on a label, either looked up by key or picked from the
 * component's own strings. Enabling and language changes both enter through ChangeLanguage, which
 * runs Process at once or clears IsChanged. Update watches that flag and calls Process on later
 * frames until it has succeeded.
 */
#include "core/client/UITextLocalization.h"

#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "engine/core/GameObject.h"

namespace Game {

void UITextLocalization::OnEnable() {
    ChangeLanguage();
}

void UITextLocalization::Update() {
    // Process leaves the flag false when it finds no label, so the search repeats on the next
    // frame.
    if (!IsChanged && LocalizationText::IsInit()) {
        Process();
    }
}

void UITextLocalization::ChangeLanguage() {
    if (LocalizationText::IsInit()) {
        Process();
    } else {
        // A flag still true from an earlier language would keep Update from applying the new one.
        IsChanged = false;
    }
}

void UITextLocalization::Process() {
    if (!TargetText) {
        TargetText.Reset(gameObject().GetComponent<eng::ui::Text>());
    }
    eng::ui::Text* label = TargetText.Get();
    if (label == nullptr) {
        return;
    }
    EngineHelper::SetTextValue(label, CurrentText());
    IsChanged = true;
}

std::string UITextLocalization::CurrentText() const {
    if (!NotKey) {
        return LocalizationText::Get(Key);
    }
    switch (LocalizationText::CurrentLanguage()) {
    case Languages::CHT:
        return CHT;
    case Languages::CHS:
        return CHS;
    case Languages::ENG:
        return EN;
    case Languages::JPN:
        return JPN;
    case Languages::RUS:
        return RUS;
    default:
        return {};
    }
}

void UITextLocalization::ChangeLanguageUnder(eng::GameObject& root) {
    for (UITextLocalization* item : root.GetComponentsInChildren<UITextLocalization>(false)) {
        if (item->isActiveAndEnabled()) {
            item->ChangeLanguage();
        }
    }
}

ENG_RECORD_DEFINE(UITextLocalization, ENG_FIELD(TargetText), ENG_FIELD(Key), ENG_FIELD(NotKey), ENG_FIELD(CHT),
                  ENG_FIELD(CHS), ENG_FIELD(EN), ENG_FIELD(JPN), ENG_FIELD(RUS), ENG_FIELD_NOT_MAPPED(IsChanged))

} // namespace Game
