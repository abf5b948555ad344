#include "core/widgets/UILockControl.h"

#include "content/LocalizationText.h"
#include "core/ui/MessageBoxControl.h"
#include "core/widgets/WidgetHooks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Listen.h"

namespace Game {

namespace {

int AccountLevel() {
    const auto& hook = WidgetHooks::Current().AccountLevel;
    const std::optional<int> level = hook ? hook() : std::nullopt;
    return level.value_or(0);
}

bool GameReady() {
    const auto& hook = WidgetHooks::Current().IsGameReady;
    return hook && hook();
}

} // namespace

void UILockControl::Awake() {
    eng::ui::Listen(LockObject, *this, &UILockControl::OnLockClick);
}

void UILockControl::OnEnable() {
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
    const auto& pass = WidgetHooks::Current().CheckScenePass;
    return pass && pass(UnlockStage);
}

void UILockControl::Apply() {
    if (!LockObject) return;
    const bool locked = !IsOpen();
    LockObject->SetActive(locked);
    if (Remind) Remind->SetEnabled(!locked);
}

void UILockControl::OnLockClick() {
    if (!LockObject) return;
    if (AccountLevel() < Level) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::GetFormat("UI_Teaching_LockLevel", Level));
        return;
    }
    if (UnlockStage.empty()) return;
    const auto& nameOf = WidgetHooks::Current().SceneName;
    const std::optional<std::string> scene = nameOf ? nameOf(UnlockStage) : std::nullopt;
    if (!scene) return;
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                   LocalizationText::GetFormat("UI_Teaching_LockMsg", *scene));
}

} // namespace Game
