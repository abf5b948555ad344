/*
 * Loads the account's head picture into an image, waiting for the account if necessary. OnEnable
 * triggers RefreshSelfIcon once, and that either calls SetData directly or starts WaitForAccount,
 * which calls it later.
 */
#include "core/widgets/SimpleHeadPic.h"

#include <optional>

#include "core/AccountView.h"
#include "core/ClientServices.h"
#include "core/widgets/IconAsyncControl.h"
#include "core/widgets/WidgetServices.h"

namespace Game {

namespace {

std::optional<std::string> OwnHeadPic() {
    return ClientServices::Current().Get<AccountView>().HeadPic();
}

bool ReadyWithAccount() {
    return ClientServices::Current().Get<AccountView>().GameReady() && OwnHeadPic().has_value();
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
    // The wait is started only while the object is active in the hierarchy; otherwise a later
    // RefreshSelfIcon call has to try again.
    if (gameObject().activeInHierarchy()) StartCoroutine(WaitForAccount());
}

eng::Routine SimpleHeadPic::WaitForAccount() {
    eng::WaitUntil ready{[] { return ReadyWithAccount(); }};
    co_yield ready;
    // The wait yields no value, so the id is read again here.
    if (auto own = OwnHeadPic()) SetData(*own);
}

void SimpleHeadPic::SetData(const std::string& inID) {
    if (!HeadPic) return;
    IconAsyncControl::LoadIcon(ClientServices::Current().Get<HeadIconPaths>().HeadPic(inID), HeadPic.Get());
}

ENG_RECORD_DEFINE(SimpleHeadPic, ENG_FIELD(HeadPic))

} // namespace Game
