/*
 * Shows modal message boxes: each public Show call goes through Show, which lets Create
 * instantiate and fill the template and then sets which buttons are visible. Button clicks,
 * automatic presses and mass closing end in the same click handlers, and these pass their result
 * to Answer, which hands it to the callback and destroys the box. An automatic answer is only
 * noted while the box is being built and is pressed from Update, so the caller has its pointer and
 * the captions are complete before the callback can run.
 */
#include "core/ui/MessageBoxControl.h"

#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/HeadlessAnswers.h"
#include "core/ui/HeadlessConfirm.h"
#include "core/ui/SystemSettingsPage.h"
#include "core/ui/UiAssetLoader.h"
#include "core/ui/UiText.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Listen.h"

namespace Game {

// Asks HeadlessConfirm anew at each call: Show uses the mode to decide whether a press is due,
// PressAutomatically to choose between Yes and No.
MessageBoxControl::AutoAnswerMode MessageBoxControl::AutoAnswer() {
    const auto yes = HeadlessConfirm::YesFor(PanelName);
    if (!yes) return AutoAnswerMode::None;
    return *yes ? AutoAnswerMode::Yes : AutoAnswerMode::No;
}

namespace {

void SetText(const eng::Ref<eng::ui::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Tolerates an unset reference, so a template may lack one of the buttons, and skips SetActive
// when the object already has the wanted state.
void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

using ButtonSet = MessageBoxControl::ButtonSet;
constexpr ButtonSet kOkButtons{.OK = true};
constexpr ButtonSet kYesNoButtons{.OK = true, .No = true};
// The spending and permission sets include No but not OK. That makes them count as answerable in
// Show, and their confirm button is the Gold, Money or ReSet one instead.
constexpr ButtonSet kGoldButtons{.No = true, .Gold = true};
constexpr ButtonSet kMoneyButtons{.No = true, .Money = true};
constexpr ButtonSet kPermissionButtons{.No = true, .ReSet = true};
constexpr ButtonSet kNoButtons{};

const char* ResultName(MessageBoxControl::eMessageBoxResult result) {
    switch (result) {
    case MessageBoxControl::eMessageBoxResult::No:
        return "No";
    case MessageBoxControl::eMessageBoxResult::Yes:
        return "Yes";
    case MessageBoxControl::eMessageBoxResult::Cancel:
        return "Cancel";
    }
    // Reached only by a value outside the three enumerators.
    return "?";
}

} // namespace

// Looks at the object's own active flag, not at its parents, so a button still counts as visible
// while the box around it is deactivated.
bool MessageBoxControl::Visible(const eng::Ref<eng::GameObject>& object) {
    return object && object->activeSelf();
}

void MessageBoxControl::OnAwake() {
    Listen(CheckOKButton, &MessageBoxControl::OnOKButtonClick);
    Listen(CheckNOButton, &MessageBoxControl::OnNOButtonClick);
    Listen(CancelButton, &MessageBoxControl::OnCancelClick);
    Listen(GoldOKButton, &MessageBoxControl::OnGoldButtonClick);
    Listen(MoneyButton, &MessageBoxControl::OnContinueButtonClick);
    Listen(ReSetButton, &MessageBoxControl::OnReSetButtonClick);
}

void MessageBoxControl::Update() {
    if (IsAlwaysOnTop) gameObject().SetAsLastSibling();
    if (autoAnswerDue_) {
        // Cleared before the press, so a press that returns without answering is not repeated on
        // the next frame.
        autoAnswerDue_ = false;
        PressAutomatically();
    }
}

// The parent is the top canvas, else whichever Canvas the engine finds, else none. The callback is
// stored only once the template has proved to hold a MessageBoxControl.
MessageBoxControl* MessageBoxControl::Create(const std::string& title, const std::string& content, Callback callback) {
    eng::GameObject* parent = nullptr;
    if (CanvasControl* top = CanvasControl::TopCanva()) {
        parent = &top->gameObject();
    } else if (auto* canvas = eng::Engine::Current().FindObjectOfType<eng::ui::Canvas>()) {
        parent = &canvas->gameObject();
    }
    eng::GameObject* object = UiAssetLoader::InstantiateUnder(Name, parent);
    if (!object) {
        return nullptr;
    }
    auto* box = object->GetComponent<MessageBoxControl>();
    if (!box) {
        eng::log::Error("template {} has no MessageBoxControl", Name);
        object->SetActive(false);
        eng::Destroy(object);
        return nullptr;
    }
    // The default NO caption, which ShowPrice may replace later. The OK caption is not touched
    // here: CheckMessage sets its own, while the other kinds keep the template's.
    SetText(box->NoText, UiText::Get("UI_MsgBox_Cancel"));
    SetText(box->TitleText, title);
    SetText(box->ContentText, content);
    box->_Callback = std::move(callback);
    SetShown(box->Mask, true);
    return box;
}

// Reads the labels rather than the caller's arguments, so the log holds what the box really
// displays; a missing label gives an empty string.
void MessageBoxControl::Announce() const {
    const std::string title = TitleText ? TitleText->text : std::string();
    const std::string content = ContentText ? ContentText->text : std::string();
    eng::log::Info("message box \"{}\": {}", title, content);
    HeadlessAnswers::Shown(title, content);
}

MessageBoxControl* MessageBoxControl::Show(const ButtonSet& buttons, const std::string& title,
                                           const std::string& content, Callback callback, std::optional<bool> cancel,
                                           bool isAlwaysOnTop) {
    MessageBoxControl* box = Create(title, content, std::move(callback));
    if (!box) return nullptr;
    SetShown(box->CheckOKButton, buttons.OK);
    SetShown(box->CheckNOButton, buttons.No);
    SetShown(box->GoldOKButton, buttons.Gold);
    SetShown(box->MoneyButton, buttons.Money);
    SetShown(box->ReSetButton, buttons.ReSet);
    if (cancel) SetShown(box->CancelButton, *cancel);
    box->IsAlwaysOnTop = isAlwaysOnTop;
    // Follows Create, because it reads the labels filled there. Price captions are set after Show
    // returns and are not part of the log line.
    box->Announce();
    // A box without buttons waits for its owner to close it.
    box->autoAnswerDue_ = AutoAnswer() != AutoAnswerMode::None && (buttons.OK || buttons.No);
    return box;
}

MessageBoxControl* MessageBoxControl::ShowPrice(const ButtonSet& buttons,
                                                eng::Ref<eng::ui::Text> MessageBoxControl::*caption,
                                                const std::string& title, const std::string& content,
                                                const std::string& price, Callback callback, bool isShowCancelButton,
                                                const std::string& noCaption) {
    MessageBoxControl* box = Show(buttons, title, content, std::move(callback), isShowCancelButton, true);
    if (!box) return nullptr;
    // `caption` is a pointer to member: GoldText for the premium currency box, MoneyText for the
    // money box. This lets both kinds share one function.
    SetText(box->*caption, price);
    // An empty caption keeps the localized Cancel text that Create has set.
    if (!noCaption.empty()) SetText(box->NoText, noCaption);
    return box;
}

MessageBoxControl* MessageBoxControl::ShowMessage(const std::string& title, const std::string& content,
                                                  Callback callback, bool isAlwaysOnTop, bool ShowCancel) {
    return Show(kOkButtons, title, content, std::move(callback), ShowCancel, isAlwaysOnTop);
}

MessageBoxControl* MessageBoxControl::CheckMessage(const std::string& title, const std::string& content,
                                                   Callback callback, bool isAlwaysOnTop) {
    MessageBoxControl* box = Show(kYesNoButtons, title, content, std::move(callback), std::nullopt, isAlwaysOnTop);
    if (box) SetText(box->OKText, UiText::Get("UI_MsgBox_OK"));
    return box;
}

MessageBoxControl* MessageBoxControl::ShowGoldMessage(const std::string& title, const std::string& content,
                                                      const std::string& inGoldMessage, Callback callback,
                                                      bool isShowCancelButton, const std::string& inNoButtonMsg) {
    return ShowPrice(kGoldButtons, &MessageBoxControl::GoldText, title, content, inGoldMessage, std::move(callback),
                     isShowCancelButton, inNoButtonMsg);
}

MessageBoxControl* MessageBoxControl::ShowMoneyMessage(const std::string& title, const std::string& content,
                                                       const std::string& inMoneyMessage, Callback callback,
                                                       bool isShowCancelButton, const std::string& inNoButtonMsg) {
    return ShowPrice(kMoneyButtons, &MessageBoxControl::MoneyText, title, content, inMoneyMessage, std::move(callback),
                     isShowCancelButton, inNoButtonMsg);
}

MessageBoxControl* MessageBoxControl::ShowPermissionMessage(const std::string& title, const std::string& content,
                                                            Callback callback, bool isShowCancelButton) {
    return Show(kPermissionButtons, title, content, std::move(callback), isShowCancelButton, true);
}

MessageBoxControl* MessageBoxControl::ShowMessageNoButton(const std::string& title, const std::string& content,
                                                          Callback callback, bool isAlwaysOnTop) {
    return Show(kNoButtons, title, content, std::move(callback), std::nullopt, isAlwaysOnTop);
}

// Without a top canvas the result is false. Boxes hidden through _Hide are not counted, since the
// search leaves out inactive objects.
bool MessageBoxControl::IsShow() {
    CanvasControl* top = CanvasControl::TopCanva();
    return top && top->gameObject().GetComponentInChildren<MessageBoxControl>(false) != nullptr;
}

void MessageBoxControl::DestroyAllBox() {
    CanvasControl* top = CanvasControl::TopCanva();
    if (!top) return;
    // The boxes are collected as references before the first one is answered, because a callback
    // may destroy other boxes or show new ones. Destroyed ones come back null and are skipped;
    // boxes opened by a callback are not in the list and stay open.
    std::vector<eng::Ref<MessageBoxControl>> boxes;
    for (auto* box : top->gameObject().GetComponentsInChildren<MessageBoxControl>(false))
        boxes.emplace_back(box);
    for (auto& ref : boxes) {
        MessageBoxControl* box = ref.Get();
        if (!box) continue;
        // The least committing visible answer wins. A Yes/No box without Cancel gets No, a gold
        // box with Cancel gets Cancel, and a box without buttons falls through to the OK handler,
        // which gives Yes.
        if (Visible(box->CancelButton)) {
            box->OnCancelClick();
        } else if (Visible(box->CheckNOButton)) {
            box->OnNOButtonClick();
        } else {
            box->OnOKButtonClick();
        }
    }
}

void MessageBoxControl::Answer(eMessageBoxResult result) {
    if (_Callback) {
        // Moved to a local and cleared before the call, so a callback that leads back here, for
        // instance through DestroyAllBox, cannot be run a second time. Without a callback the box
        // just closes.
        Callback callback = std::move(_Callback);
        _Callback = nullptr;
        callback(result);
    }
    eng::Destroy(&gameObject());
}

void MessageBoxControl::OnOKButtonClick() {
    // Spending is confirmed only by the price button's own handler. While a Gold or Money button
    // is visible, this handler therefore reports No.
    Answer(Visible(GoldOKButton) || Visible(MoneyButton) ? eMessageBoxResult::No : eMessageBoxResult::Yes);
}

void MessageBoxControl::OnNOButtonClick() {
    Answer(eMessageBoxResult::No);
}

void MessageBoxControl::OnCancelClick() {
    Answer(eMessageBoxResult::Cancel);
}

void MessageBoxControl::OnGoldButtonClick() {
    Answer(eMessageBoxResult::Yes);
}

void MessageBoxControl::OnReSetButtonClick() {
    // Without a callback the box only closes and the system settings are not opened.
    if (!_Callback) {
        eng::Destroy(&gameObject());
        return;
    }
    // The permission box's settings button: the application's page in the system settings.
    ClientServices::Current().Get<SystemSettingsPage>().Open();
    Answer(eMessageBoxResult::Yes);
}

void MessageBoxControl::OnContinueButtonClick() {
    Answer(eMessageBoxResult::Yes);
}

// The callback stays stored and the object stays alive, so the box can be activated again and
// answered later.
void MessageBoxControl::_Hide() {
    gameObject().SetActive(false);
}

// Chooses a result from the visible buttons, then runs the matching click handler, so callbacks
// see the same path as with a player. For a gold box (No and Gold visible), mode No leads to
// OnNOButtonClick, and mode Yes to OnGoldButtonClick.
void MessageBoxControl::PressAutomatically() {
    const bool yesNo = Visible(CheckNOButton);
    eMessageBoxResult pressed = eMessageBoxResult::Yes;
    if (yesNo && AutoAnswer() == AutoAnswerMode::No) {
        pressed = eMessageBoxResult::No;
    } else if (!yesNo && !Visible(CheckOKButton)) {
        if (!Visible(CancelButton)) return;
        pressed = eMessageBoxResult::Cancel;
    }
    const std::string title = TitleText ? TitleText->text : std::string();
    const std::string content = ContentText ? ContentText->text : std::string();
    // When Give returns false the box stays open, and no later frame tries again because the due
    // flag is already cleared.
    if (!HeadlessAnswers::Give(fmt::format("message box \"{}\": {}", title, content), ResultName(pressed))) return;
    eng::log::Info("message box \"{}\" answered automatically: {}", title, ResultName(pressed));
    if (pressed == eMessageBoxResult::No) {
        OnNOButtonClick();
    } else if (pressed == eMessageBoxResult::Cancel) {
        OnCancelClick();
    } else if (Visible(GoldOKButton)) {
        OnGoldButtonClick();
    } else if (Visible(MoneyButton)) {
        OnContinueButtonClick();
    } else if (Visible(ReSetButton)) {
        OnReSetButtonClick();
    } else {
        OnOKButtonClick();
    }
}

ENG_RECORD_DEFINE(MessageBoxControl, ENG_FIELD(IsAlwaysOnTop), ENG_LISTED_FIELDS(GC_MESSAGE_BOX_CONTROL_FIELDS))

} // namespace Game
