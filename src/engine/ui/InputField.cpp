#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace eng::ui {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAlnum(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
} // namespace

void InputField::OnEnable() {
    UpdateDisplay();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focused_) DeactivateInputField();
}

std::string InputField::Filter(std::string_view in) const {
    if (contentType == ContentType::Standard || contentType == ContentType::Password) return std::string(in);
    std::string out;
    bool dot = false;
    for (char c : in) {
        switch (contentType) {
        case ContentType::IntegerNumber:
            if (IsDigit(c) || (c == '-' && out.empty())) out.push_back(c);
            break;
        case ContentType::DecimalNumber:
            if (IsDigit(c) || (c == '-' && out.empty())) {
                out.push_back(c);
            } else if (c == '.' && !dot) {
                dot = true;
                out.push_back(c);
            }
            break;
        case ContentType::Alphanumeric:
            if (IsAlnum(c)) out.push_back(c);
            break;
        case ContentType::Pin:
            if (IsDigit(c)) out.push_back(c);
            break;
        default:
            out.push_back(c);
            break;
        }
    }
    return out;
}

bool InputField::Assign(std::string_view proposed, bool sendCallback) {
    std::string candidate = Filter(proposed);
    if (characterLimit > 0)
        candidate = std::string(utf8::TruncateUtf16(candidate, static_cast<std::size_t>(characterLimit)));
    if (candidate == text_) return true;
    if (validation && !validation(candidate)) return false;
    text_ = std::move(candidate);
    UpdateDisplay();
    if (sendCallback) onValueChanged.Invoke(text_);
    return true;
}

void InputField::UpdateDisplay() {
    if (Text* t = textComponent.Get())
        t->text = contentType == ContentType::Password ? std::string(utf8::CodePointCount(text_), '*') : text_;
    if (Text* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

int InputField::Type(std::string_view characters) {
    if (!IsInteractable() || readOnly) return 0;
    int taken = 0;
    std::size_t pos = 0;
    while (pos < characters.size()) {
        const std::size_t start = pos;
        utf8::Next(characters, pos);
        const std::string candidate = text_ + std::string(characters.substr(start, pos - start));
        if (characterLimit > 0 && utf8::Utf16Length(candidate) > static_cast<std::size_t>(characterLimit)) break;
        const std::string before = text_;
        if (Assign(candidate, true) && text_ != before) ++taken;
    }
    return taken;
}

void InputField::Backspace() {
    if (!IsInteractable() || readOnly || text_.empty()) return;
    Assign(std::string_view(text_).substr(0, text_.size() - utf8::LastCodePointLength(text_)), true);
}

void InputField::Update() {
    if (!focused_) return;
    const Input& in = Input::Get();
    if (!in.inputString().empty()) Type(in.inputString());
    if (in.GetKeyDown(KeyCode::Backspace)) Backspace();
    if (in.GetKeyDown(KeyCode::Return)) Submit();
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSelect(PointerEventData& data) {
    Selectable::OnSelect(data);
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& data) {
    Selectable::OnDeselect(data);
    DeactivateInputField();
}

} // namespace eng::ui
