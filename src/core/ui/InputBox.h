#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/ui/InputField.h"

namespace Game {

// The box that asks for a short text, a player name, from the template "UI/InputBox" under the top canvas. OK
// checks the text (length 2 to 13 UTF-16 code units and, when asked, the name filter) and keeps the box open
// with a notice when it fails; Cancel closes it with none whatever the text holds, so a player can always back
// out. The callback runs once, then the box destroys itself.
//
// Headless runs answer input boxes (HeadlessConfirm): one frame after a box is shown that text is typed and
// confirmed.
class InputBox final : public Panel<InputBox> {
public:
    using InputCallback = std::function<void(const std::optional<std::string>&)>;
    static constexpr const char* Name = "UI/InputBox";

    eng::Ref<eng::ui::InputField> Input;
    eng::Ref<eng::ui::Text> Title;
    eng::Ref<eng::ui::Text> Tip;
    InputCallback Callback;
    // Word lists of a random name: second part and first part.
#define GC_INPUT_BOX_FIELDS(F)                                                                                         \
    F(std::vector<std::string>, Options, PreOptions)                                                                   \
    F(eng::Ref<eng::GameObject>, RandomButton, CancelButton)
    ENG_DECLARE_FIELDS(GC_INPUT_BOX_FIELDS)
    bool CanInputEmpty = false;
    bool IsFilterCheck = true;
    eng::Ref<eng::GameObject> CostInfo;
    eng::Ref<eng::ui::Text> CostText;
    // The confirm button (bound to OnConfirm(true)).
    eng::Ref<eng::ui::Button> OKButton;

    static constexpr std::string_view PanelName = "InputBox";
    // The text a headless run types and confirms (HeadlessConfirm); none: the box waits for a player.
    static std::optional<std::string> AutoName();

    void OnAwake() override;
    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

    // The box, or null (the callback then receives none) when it cannot be created.
    static InputBox* ShowMessage(const std::string& inTitle, const std::string& inContent, InputCallback inCallback,
                                 std::vector<std::string> inOptions = {}, std::vector<std::string> inPreOptions = {},
                                 const std::string& inTip = {}, bool CanInputEmpty = false, int inCharacterLimit = 12,
                                 bool isFilterCheck = true);
    // ShowMessage, then the Cancel button hidden.
    static InputBox* ShowNoCancelInput(const std::string& inTitle, const std::string& inContent,
                                       InputCallback inCallback, std::vector<std::string> inOptions = {},
                                       std::vector<std::string> inPreOptions = {}, const std::string& inTip = {},
                                       bool CanInputEmpty = false, int inCharacterLimit = 12,
                                       bool isFilterCheck = true);
    // Shows the price line with the text.
    void SetCost(const std::string& inCost);

    // OK (true) checks and answers the text; Cancel (false) answers none.
    void OnConfirm(bool IsOK);
    // Puts a random first part and second part into the field.
    void OnRandom();

    // The length rule of names, in UTF-16 code units.
    static bool IsLengthAllowed(std::string_view text);

private:
    bool autoConfirmDue_ = false;
};
ENG_RECORD_DECLARE(InputBox)
ENG_REGISTER_COMPONENT(InputBox)

} // namespace Game
