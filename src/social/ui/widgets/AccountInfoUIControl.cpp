/*
 * Copies one account summary into the controls of a widget and keeps the summary for later
 * readers.
 */
#include "social/ui/widgets/AccountInfoUIControl.h"

#include <string>
#include <utility>

#include "account/data/AccountInfo.h"
#include "content/AssetBundleControl.h"
#include "core/EngineHelper.h"
#include "social/AccountSubInfoUI.h"
#include "social/data/LastLoginText.h"

namespace Game {

void AccountInfoUIControl::SetAccountInfo(std::shared_ptr<Game::AccountInfo> inInfo) {
    _AccountInfo = std::move(inInfo);
    // A null summary replaces the kept one, but the controls are left alone, so a reused widget
    // goes on showing the texts and pictures of the account before it.
    if (!_AccountInfo) return;
    const Game::AccountInfo& info = *_AccountInfo;
    EngineHelper::SetTextValue(Name.Get(), info.Name);
    EngineHelper::SetTextValue(Level.Get(), std::to_string(info.Level));
    EngineHelper::SetTextValue(LastLoginTime.Get(), LastLoginText(info.LastLogin));
    AccountSubInfoUI::SetHeadIcon(info.HeadPic, info.HeadFrame, HeadPic.Get(), HeadFrame.Get());
    AssetBundleControl::ResetFont(&gameObject());
}

ENG_RECORD_DEFINE(AccountInfoUIControl, ENG_LISTED_FIELDS(GC_ACCOUNT_INFO_UI_CONTROL_FIELDS))

} // namespace Game
