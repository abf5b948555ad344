#include "core/widgets/SimpleHeadPic.h"

#include <optional>

#include "core/widgets/IconAsyncControl.h"
#include "core/widgets/WidgetHooks.h"

namespace Game {

namespace {

std::optional<std::string> OwnHeadPic() {
    const auto& hook = WidgetHooks::Current().AccountHeadPic;
    return hook ? hook() : std::nullopt;
}

bool ReadyWithAccount() {
    const auto& ready = WidgetHooks::Current().IsGameReady;
    return ready && ready() && OwnHeadPic().has_value();
}

} // namespace

void SimpleHeadPic::OnEnable() {
    if (shownOnce_) return;
    shownOnce_ = true;
    RefreshSelfIcon();
}

void SimpleHeadPic::RefreshSelfIcon() {
    if (!HeadPic) return;
    if (auto own = OwnHeadPic()) {
        SetData(*own);
        return;
    }
    if (gameObject().activeInHierarchy()) StartCoroutine(WaitForAccount());
}

eng::Routine SimpleHeadPic::WaitForAccount() {
    eng::WaitUntil ready{[] { return ReadyWithAccount(); }};
    co_yield ready;
    if (auto own = OwnHeadPic()) SetData(*own);
}

void SimpleHeadPic::SetData(const std::string& inID) {
    if (!HeadPic) return;
    const auto& pathOf = WidgetHooks::Current().HeadPicIconPath;
    IconAsyncControl::LoadIcon(pathOf ? pathOf(inID) : std::string(), HeadPic.Get());
}

} // namespace Game
