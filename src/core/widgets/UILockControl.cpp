/*
 * Decides from account level and stage progress whether a feature is locked. Enabling starts a
 * coroutine that ends in Apply, while a press on the cover goes to OnLockClick. Both test the
 * level before the stage.
 */
#include "core/widgets/UILockControl.h"

#include "core/AccountView.h"
#include "core/ClientServices.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "core/widgets/WidgetServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Listen.h"

namespace Game {

namespace {

// With no level available the account counts as level 0, so a Level of 0 still passes and a Level
// of 1 locks.
int AccountLevel() {
    return ClientServices::Current().Get<AccountView>().Level().value_or(0);
}

bool GameReady() {
    return ClientServices::Current().Get<AccountView>().GameReady();
}

} // namespace

void UILockControl::Awake() {
    eng::ui::Listen(LockObject, *this, &UILockControl::OnLockClick);
}

void UILockControl::OnEnable() {
    // Runs on each enable, so progress made while the object was hidden shows when it returns.
    StartCoroutine(WaitAndApply());
}

eng::Routine UILockControl::WaitAndApply() {
    eng::WaitUntil ready{[] { return GameReady(); }};
    co_yield ready;
    Apply();
}

bool UILockControl::IsOpen() const {
    if (AccountLevel() < Level) return false;
    if (UnlockStage.empty()) return true;
    return ClientServices::Current().Get<SceneLookup>().Passed(UnlockStage);
}

void UILockControl::Apply() {
    if (!LockObject) return;
    const bool locked = !IsOpen();
    LockObject->SetActive(locked);
    if (Remind) Remind->SetEnabled(!locked);
}

void UILockControl::OnLockClick() {
    if (!LockObject) return;
    // The level message wins when both conditions fail: at account level 7 with Level 10, the
    // stage is not mentioned.
    if (AccountLevel() < Level) {
        MessageBoxControl::ShowMessage(UiText::Get("UI_MsgBox_Msg"), UiText::GetFormat("UI_Teaching_LockLevel", Level));
        return;
    }
    if (UnlockStage.empty()) return;
    const std::optional<std::string> scene = ClientServices::Current().Get<SceneLookup>().Name(UnlockStage);
    // A stage whose name is not found opens no box.
    if (!scene) return;
    MessageBoxControl::ShowMessage(UiText::Get("UI_MsgBox_Msg"), UiText::GetFormat("UI_Teaching_LockMsg", *scene));
}

ENG_RECORD_DEFINE(UILockControl, ENG_FIELD(LockObject), ENG_FIELD(Remind), ENG_FIELD(Level), ENG_FIELD(UnlockStage))

} // namespace Game
