#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace Game {

// Keeps a label in the interface language without code: the text of Key from LocalizationText, or, with NotKey,
// one of the fixed texts for CHT, CHS, ENG (EN), JPN and RUS (every other language shows the empty text).
// When first enabled and each time it is enabled again it applies the text (or, while no language table exists,
// waits for one); each frame, while a table exists and the text is not applied, it applies it, so a label made
// before any table was loaded fills itself as soon as one is. Main thread only.
class UITextLocalization : public eng::Component {
public:
    // The label; when unset, the label on the same object, found once and kept.
    eng::Ref<eng::ui::Text> TargetText;
    std::string Key;
    bool NotKey = false;
    std::string CHT;
    std::string CHS;
    std::string EN;
    std::string JPN;
    std::string RUS;
    // The current language's text has been applied.
    bool IsChanged = false;

    std::string_view TypeName() const override { return "UITextLocalization"; }
    void OnEnable() override;
    void Update() override;

    // Applies the text at once when a language table exists; otherwise clears IsChanged so that a later frame
    // applies it.
    void ChangeLanguage();
    // Applies the text of the current language. Without a label it does nothing (IsChanged stays as it was).
    void Process();
    // The text Process would apply.
    std::string CurrentText() const;

    // ChangeLanguage on every active, enabled UITextLocalization under root (the language change of the client
    // object; inactive ones catch up when they are enabled again).
    static void ChangeLanguageUnder(eng::GameObject& root);
};

ENG_RECORD_DECLARE(UITextLocalization)
ENG_REGISTER_COMPONENT(UITextLocalization)

} // namespace Game
