#include "core/ui/InputBox.h"

#include "core/ClientServices.h"
#include "core/MathHelper.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/HeadlessAnswers.h"
#include "core/ui/HeadlessConfirm.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/TypedNameFilter.h"
#include "core/ui/UiAssetLoader.h"
#include "core/ui/UiText.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Listen.h"
#include "engine/ui/Utf8.h"

namespace Game {

std::optional<std::string> InputBox::AutoName() {
    return HeadlessConfirm::For(PanelName);
}

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

std::string RandomEntry(const std::vector<std::string>& list) {
    if (list.empty()) return {};
    return list[static_cast<std::size_t>(MathHelper::RandomInt(0, static_cast<int>(list.size())))];
}

} // namespace

bool InputBox::IsLengthAllowed(std::string_view text) {
    const std::size_t units = eng::ui::utf8::Utf16Length(text);
    return units >= 2 && units <= 13;
}

void InputBox::OnAwake() {
    Listen(OKButton, &InputBox::OnConfirm, true);
    Listen(CancelButton, &InputBox::OnConfirm, false);
    Listen(RandomButton, &InputBox::OnRandom);
}

void InputBox::Update() {
    if (!autoConfirmDue_) return;
    autoConfirmDue_ = false;
    const std::optional<std::string> name = AutoName();
    if (!name) return;
    const std::string title = Title ? Title->text : std::string();
    const std::string prompt = fmt::format("input box \"{}\"", title);
    const std::string answer = fmt::format("\"{}\"", *name);
    if (!HeadlessAnswers::Give(prompt, answer)) return;
    eng::log::Info("input box \"{}\" answered automatically: {}", title, *name);
    if (Input) Input->SetText(*name);
    const std::size_t shownBefore = HeadlessAnswers::ShownCount();
    OnConfirm(true);
    // OK keeps the box open when the text breaks the name rules; the same text would be refused again.
    if (Callback && HeadlessAnswers::Enabled()) {
        const std::string why =
            HeadlessAnswers::ShownCount() != shownBefore ? HeadlessAnswers::LastShown() : std::string("no text");
        HeadlessAnswers::Stop(
            fmt::format("{} refused {} (\"{}\"); a headless run has no other answer", prompt, answer, why));
    }
}

InputBox* InputBox::ShowMessage(const std::string& inTitle, const std::string& inContent, InputCallback inCallback,
                                std::vector<std::string> inOptions, std::vector<std::string> inPreOptions,
                                const std::string& inTip, bool CanInputEmpty, int inCharacterLimit,
                                bool isFilterCheck) {
    CanvasControl* top = CanvasControl::TopCanva();
    eng::GameObject* object = UiAssetLoader::InstantiateUnder(Name, top ? &top->gameObject() : nullptr);
    InputBox* box = object ? object->GetComponent<InputBox>() : nullptr;
    if (!box) {
        if (object) {
            eng::log::Error("template {} has no InputBox", Name);
            object->SetActive(false);
            eng::Destroy(object);
        }
        if (inCallback) inCallback(std::nullopt);
        return nullptr;
    }
    if (box->Input) {
        box->Input->characterLimit = inCharacterLimit;
        box->Input->SetText(inContent);
        if (box->Input->placeholder) box->Input->placeholder->text = inTitle;
    }
    if (box->Title) box->Title->text = inTitle;
    box->CanInputEmpty = CanInputEmpty;
    box->Callback = std::move(inCallback);
    box->Options = std::move(inOptions);
    box->PreOptions = std::move(inPreOptions);
    box->IsFilterCheck = isFilterCheck;
    if (box->RandomButton) box->RandomButton->SetActive(false);
    if (box->Tip) {
        box->Tip->gameObject().SetActive(!inTip.empty());
        box->Tip->text = inTip;
    }
    if (box->CostInfo) box->CostInfo->SetActive(false);
    eng::log::Info("input box \"{}\" shown", inTitle);
    box->autoConfirmDue_ = AutoName().has_value();
    return box;
}

InputBox* InputBox::ShowNoCancelInput(const std::string& inTitle, const std::string& inContent,
                                      InputCallback inCallback, std::vector<std::string> inOptions,
                                      std::vector<std::string> inPreOptions, const std::string& inTip,
                                      bool CanInputEmpty, int inCharacterLimit, bool isFilterCheck) {
    InputBox* box = ShowMessage(inTitle, inContent, std::move(inCallback), std::move(inOptions),
                                std::move(inPreOptions), inTip, CanInputEmpty, inCharacterLimit, isFilterCheck);
    if (box && box->CancelButton) box->CancelButton->SetActive(false);
    return box;
}

void InputBox::SetCost(const std::string& inCost) {
    if (CostInfo) CostInfo->SetActive(true);
    if (CostText) CostText->text = inCost;
}

void InputBox::OnConfirm(bool IsOK) {
    if (IsOK) {
        const std::string text = Input ? Input->text() : std::string();
        const bool cancelHidden = !CancelButton || !CancelButton->activeSelf();
        if (cancelHidden && !CanInputEmpty && IsBlank(text)) return;
        if ((IsFilterCheck && !ClientServices::Current().Get<TypedNameFilter>().Accepts(text)) ||
            !IsLengthAllowed(text)) {
            MessageBoxControl::ShowMessage(UiText::Get("UI_MsgBox_Msg"), UiText::Get("UI_Filter"));
            return;
        }
        if (Callback) {
            InputCallback callback = std::move(Callback);
            Callback = nullptr;
            callback(text);
        }
    } else if (Callback) {
        InputCallback callback = std::move(Callback);
        Callback = nullptr;
        callback(std::nullopt);
    }
    eng::Destroy(&gameObject());
}

void InputBox::OnRandom() {
    if (!Input) return;
    const std::string name = RandomEntry(PreOptions) + RandomEntry(Options);
    if (Input->SetText(name)) return;
    eng::log::Error("input box field refused the random name \"{}\"; replacing the field", name);
    eng::GameObject& old = Input->gameObject();
    eng::GameObject* copy = eng::Instantiate(old, old.parent());
    eng::Destroy(&old);
    Input.Reset(copy ? copy->GetComponent<eng::ui::InputField>() : nullptr);
    if (Input) Input->SetText(name);
}

ENG_RECORD_DEFINE(InputBox, ENG_FIELD(Input), ENG_FIELD(Title), ENG_FIELD(Tip), ENG_FIELD(CanInputEmpty),
                  ENG_FIELD(IsFilterCheck), ENG_FIELD(CostInfo), ENG_FIELD(CostText), ENG_FIELD(OKButton),
                  ENG_LISTED_FIELDS(GC_INPUT_BOX_FIELDS))

} // namespace Game
