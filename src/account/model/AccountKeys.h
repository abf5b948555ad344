#pragma once

#include <string>

#include "core/LoginStep.h"

namespace Game {

// The account model's error ids, JSON member and stored-settings key names and login steps, apart from the
// model itself so that code which only names a key does not take in the whole account root.
// `AccountManager` derives from it, so `AccountManager::IDKey` and the rest read as before.
struct AccountKeys {
    static constexpr int DefaultTeamSetCount = 1;

    // Error ids (WWWError::ID).
    static constexpr const char* NoDBError = "NoDBError";
    static constexpr const char* ServerShutdownError = "ServerShutdownError";
    static constexpr const char* LockAccountError = "LockAccountError";
    static constexpr const char* RemoveAccountError = "RemoveAccountError "; // the trailing blank is part of the id
    static constexpr const char* NoAccountError = "NoAccount";
    static constexpr const char* DuplicateBindAccountError = "DuplicateBind";
    static constexpr const char* DuplicateFBError = "DuplicateFB";
    static constexpr const char* NameFilterError = "NameFilter";
    static constexpr const char* NameDuplicateError = "NameDuplicate";

    // JSON member and stored-settings key names.
    static constexpr const char* IsGetNewSessionKey = "NSession";
    static constexpr const char* LanguageKey = "Lang";
    static constexpr const char* VersionKey = "Version";
    static constexpr const char* IDKey = "AID";
    static constexpr const char* DBIDKey = "DBID";
    static constexpr const char* CardDBIDKey = "CardDBID";
    static constexpr const char* LevelKey = "Level";
    static constexpr const char* IPKey = "IP";
    static constexpr const char* PlayTimeKey = "PlayTime";
    static constexpr const char* CreateTimeKey = "CreateTime";
    static constexpr const char* FBIDKey = "FBID";
    static constexpr const char* FBNameKey = "FBName";
    static constexpr const char* GoogleAdsIDKey = "GoogleAdsID";
    static constexpr const char* AppleIDFAKey = "AppleIDFA";
    static constexpr const char* DrelvoIDKey = "DrelvoID";
    static constexpr const char* CNChannelKey = "CNChannel";
    static constexpr const char* CNChannelIDKey = "CNChannelID";
    static constexpr const char* NameKey = "Name";
    static constexpr const char* GNameKey = "GName";
    static constexpr const char* EnergyKey = "Energy";
    static constexpr const char* MoneyKey = "Money";
    static constexpr const char* GoldKey = "Gold";
    static constexpr const char* GuildKey = "Guild";
    static constexpr const char* LastLoginTimeKey = "LastLogin";
    static constexpr const char* LeaderKey = "Leader";
    static constexpr const char* FightValueKey = "FightValue";
    static constexpr const char* HeadPicKey = "HeadPic";
    static constexpr const char* HeadFrameKey = "HeadFrame";
    static constexpr const char* ChatLanguageKey = "ChatLanguage";
    static constexpr const char* AccountInfoListKey = "Accounts";
    static constexpr const char* CUIDKeyName = "CUID";
    static constexpr const char* ServerDropDataKey = "ServerDrop";
    static constexpr const char* PlatformKey = "Platform";
    static constexpr const char* AndroidKey = "Android";
    static constexpr const char* IOSKey = "iOS";
    static constexpr const char* ItemCountKey = "BagItemCount";
    static constexpr const char* CNVridKey = "CNVrid";
    static constexpr const char* CustomerServiceURLKey = "CustomerServiceURL";
    static constexpr const char* FansClubURLKey = "FansClubURL";
    static constexpr const char* WebBulletinURLKey = "WebBulletinURL";
    static constexpr const char* WebGLDataPathKey = "WebGLDataPath";
    static constexpr const char* DeviceIDKey = "DeviceID";
    static constexpr const char* LoginStepKey = "LoginStep";
    static constexpr const char* FBSocialAccountDoubleKey = "AccountConflict";
    static constexpr const char* GoogleIDKey = "GoogleID";
    static constexpr const char* AppleIDKey = "AppleID";
    static constexpr const char* SaveFileName = "Player.txt";
    // Login reply members beside the account record.
    static constexpr const char* UtcOffsetKey = "UtcOffset";
    static constexpr const char* ResetCountKey = "ResetCount";
    static constexpr const char* LobbyShopTipKey = "LobbyShopTip";

    // Login steps reported with "AccountHandler.LoginLog" (core's, which start-up reports).
    using LoginStep = Game::LoginStep;
    static const char* LoginStepName(LoginStep step);
    // The step of a name, tried as HotPatch, OpenApp, PlayCG, Logined; -1 for none.
    static int GetGetStepIndex(const std::string& stepName);
};

} // namespace Game
