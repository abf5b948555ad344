#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// The client's modal message box: a title, a text and one of a few fixed button layouts (OK; Yes/No;
// spending confirmations for premium currency or money; the system-settings box of start-up; no button). Each
// call instantiates a new box from "UI/MessageBox" in front of everything under the top canvas; the box answers
// its callback once with an eMessageBoxResult and destroys itself. Callers pass texts already localized; the
// box localizes only its own captions. There is no queue and no limit.
//
// Headless runs answer boxes (HeadlessConfirm, "yes" or "no"): one frame after a box is shown it presses its confirm
// button (Yes) or its NO button (No); a box with only OK (and Cancel) gets OK. Every box writes its title and text to
// the log.
class MessageBoxControl final : public Panel<MessageBoxControl> {
public:
    enum class eMessageBoxResult { No = 0, Yes = 1, Cancel = 2 };
    using Callback = std::function<void(eMessageBoxResult)>;
    enum class AutoAnswerMode { None, Yes, No };
    // The buttons one kind of box shows; every other button of the template is hidden.
    struct ButtonSet {
        bool OK = false;
        bool No = false;
        bool Gold = false;
        bool Money = false;
        bool ReSet = false;
    };

    static constexpr const char* Name = "UI/MessageBox";

#define GC_MESSAGE_BOX_CONTROL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::GameObject>, Mask)                                                                                 \
    F(eng::Ref<eng::ui::Text>, TitleText, ContentText)                                                                 \
    F(eng::Ref<eng::GameObject>, CancelButton, CheckOKButton)                                                          \
    F(eng::Ref<eng::ui::Text>, OKText)                                                                                 \
    F(eng::Ref<eng::GameObject>, CheckNOButton, ReSetButton, MoneyButton)                                              \
    F(eng::Ref<eng::ui::Text>, MoneyText)                                                                              \
    F(eng::Ref<eng::GameObject>, GoldOKButton)                                                                         \
    F(eng::Ref<eng::ui::Text>, GoldText, NoText)
    ENG_DECLARE_FIELDS(GC_MESSAGE_BOX_CONTROL_FIELDS)
    // Moves the box to the front every frame.
    bool IsAlwaysOnTop = false;
    // Called once with the answer, then cleared.
    Callback _Callback;

    static constexpr std::string_view PanelName = "MessageBoxControl";
    // How a headless run answers boxes (HeadlessConfirm; None: boxes wait for a player).
    static AutoAnswerMode AutoAnswer();

    void OnAwake() override;
    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

    // The box, or null when no box could be created (the callback is then never called).
    static MessageBoxControl* ShowMessage(const std::string& title, const std::string& content, Callback callback = {},
                                          bool isAlwaysOnTop = false, bool ShowCancel = false);
    static MessageBoxControl* CheckMessage(const std::string& title, const std::string& content, Callback callback = {},
                                           bool isAlwaysOnTop = false);
    static MessageBoxControl* ShowGoldMessage(const std::string& title, const std::string& content,
                                              const std::string& inGoldMessage, Callback callback = {},
                                              bool isShowCancelButton = false, const std::string& inNoButtonMsg = {});
    static MessageBoxControl* ShowMoneyMessage(const std::string& title, const std::string& content,
                                               const std::string& inMoneyMessage, Callback callback = {},
                                               bool isShowCancelButton = false, const std::string& inNoButtonMsg = {});
    static MessageBoxControl* ShowPermissionMessage(const std::string& title, const std::string& content,
                                                    Callback callback = {}, bool isShowCancelButton = false);
    static MessageBoxControl* ShowMessageNoButton(const std::string& title, const std::string& content,
                                                  Callback callback = {}, bool isAlwaysOnTop = false);
    // An active box exists under the top canvas.
    static bool IsShow();
    // Answers every active box under the top canvas: Cancel when its Cancel button shows, else No when its NO
    // button shows, else OK.
    static void DestroyAllBox();

    // Button handlers: each answers once (when a callback is set) and destroys the box.
    void OnOKButtonClick();
    void OnNOButtonClick();
    void OnCancelClick();
    void OnGoldButtonClick();
    void OnReSetButtonClick();
    void OnContinueButtonClick();
    // Deactivates the box without answering.
    void _Hide();

private:
    static MessageBoxControl* Create(const std::string& title, const std::string& content, Callback callback);
    // A new box showing `buttons`; Cancel is shown as `cancel` says, or left as the template has it when unset.
    static MessageBoxControl* Show(const ButtonSet& buttons, const std::string& title, const std::string& content,
                                   Callback callback, std::optional<bool> cancel, bool isAlwaysOnTop);
    // A spending box: the price on the button's caption, the NO caption the caller's or the default one.
    static MessageBoxControl* ShowPrice(const ButtonSet& buttons, eng::Ref<eng::ui::Text> MessageBoxControl::*caption,
                                        const std::string& title, const std::string& content, const std::string& price,
                                        Callback callback, bool isShowCancelButton, const std::string& noCaption);
    static bool Visible(const eng::Ref<eng::GameObject>& object);
    void Answer(eMessageBoxResult result);
    void Announce() const;
    void PressAutomatically();

    bool autoAnswerDue_ = false;
};
ENG_RECORD_DECLARE(MessageBoxControl)
ENG_REGISTER_COMPONENT(MessageBoxControl)

} // namespace Game
