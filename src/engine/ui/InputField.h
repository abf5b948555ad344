#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class Text;

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Pin, Password };

// An editable text. Every change, from code or typing, goes through the same steps: characters the content
// type does not allow are dropped, the text is cut to characterLimit UTF-16 code units (0 = no limit; an emoji
// counts 2 and is never split), then the validation hook may refuse the result, leaving the text as it was.
// onValueChanged is raised for each accepted change, onEndEdit when editing ends (focus lost or submit).
// While focused (clicked, or activated from code) it takes the typed text, Backspace and Return (submit) from
// Input each frame. The text component shows the text (masked with '*' for passwords); the placeholder is
// enabled exactly while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    using Validation = std::function<bool(const std::string& proposed)>;

    Ref<Text> textComponent;
    Ref<Text> placeholder;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    Validation validation;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    std::string_view TypeName() const override { return "InputField"; }
    bool WantsUpdate() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    const std::string& text() const { return text_; }
    // Returns whether the resulting text was accepted (an unchanged text counts as accepted).
    bool SetText(std::string_view text) { return Assign(text, true); }
    bool SetTextWithoutNotify(std::string_view text) { return Assign(text, false); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends editing: raises onEndEdit when it was focused.
    void DeactivateInputField();
    // Types characters at the end as a keyboard would (ignored unless interactable and not read-only); each code
    // point is one change. Returns how many code points were taken.
    int Type(std::string_view characters);
    // Removes the last code point.
    void Backspace();
    // Ends editing with the current text.
    void Submit() { DeactivateInputField(); }

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect(PointerEventData& data) override;
    void OnDeselect(PointerEventData& data) override;

private:
    bool Assign(std::string_view text, bool sendCallback);
    std::string Filter(std::string_view text) const;
    void UpdateDisplay();

    std::string text_;
    bool focused_ = false;
};

} // namespace eng::ui
