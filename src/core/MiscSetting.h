#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CameraDistance.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The edition's region.
enum class GameArea { Nalvex = 0, Global = 1, SouthAsia = 2, Korea = 3, Russia = 4, Japan = 5 };
ENG_ENUM(GameArea, Nalvex, Global, SouthAsia, Korea, Russia, Japan)

// Which endpoint set and client credentials the portal login uses.
enum class NalvexChannel { Dev = 0, Stage = 1, Official = 2 };
ENG_ENUM(NalvexChannel, Dev, Stage, Official)

// The build's settings asset "MiscSetting" among the built-in resources: the edition, the default language,
// switches of the start-up and login road, outside services' addresses and identifiers, and shared tuning
// values. Identifiers and keys of outside services live only in the asset (empty here) and are never logged.
// Object templates, sprites, materials and effects are held as asset paths; camera settings as typed records. At run
// time only the advert identifiers and the squared aim distance are written.
class MiscSetting {
public:
    static constexpr const char* AssetName = "MiscSetting";
    static constexpr int ENG = 2; // language number of English

    // Loads "MiscSetting" at first use; a record with the initial values below when it is missing or invalid.
    static MiscSetting& Instance();

    Game::GameArea GameArea = Game::GameArea::Global;
    bool EditorRunAssetBundle = false;
    bool CanGoogleLogin = false;
    bool CanNalvexLogin = false;
    bool CanGameCenterLogin = false;
    std::string InitScene = "1";
    bool CanLogout = false;
    bool CanUseDiamondSummon = false;
    bool UseEngineAD = true;
    bool UseServerPush = true;
    float RotationSpeed = 10;
    float FlashTime = 0.3f;
    float FlashValue = 15;
    float HitShakeWave = 0.1f;
    int HitShakePeriod = 2;
    float IphoneXOffset = 37;
    bool TestIphoneX = false;
    eng::Vector3 HitTextScale{0.8f, 1.05f, 1};
    eng::Vector3 CriticalHitTextScale{1.9f, 2.1f, 1};
    float HitTextHeight = 2;
    float BuffTextHeight = 15;
    eng::Color HitColor{1, 1, 1, 1};
    eng::Color CriticalHitColor{1, 1, 0.4f, 1};
    eng::Color HurtHitColor{0.9f, 0.4f, 0.4f, 1};
    eng::Color BuffHitColor{0, 1, 0, 1};
    bool OpVideo = true;
    std::string NalvexStoreURL; // the portal's page of the game: set in the asset
    float HitShakeValue = 20;
    float HitShakeTime = 0.2f;
    float HitShakeFrg = 150;
    std::int64_t MatchServiceID = 0; // the matchmaking project number: set in the asset
    float HitShowHPBarTime = 6;
    std::string DeadMaterial;
    std::string TranslucentMaterial;
    float AutoAimDistance = 10;
    float SqrAutoAimDistance = 0;
    std::string FalseShadow;
    float BGMVolume = 0.5f;
    float DialogBGMVolume = 0.25f;
    float AudioVolume = 1;
    int AudioLimitCount = 10;
    bool AudioIs3D = true;
    float Audio3DMax = 70;
    float Audio3DMin = 9;
    float MonsterRotationMotionAngle = 20;
    bool DeadChangePlayer = true;
    bool TransparentPlayer = false;
    std::string ArrowDirectionProjector;
    int PuppetRenderSize = 1024;
    eng::Color FreezeColor{0, 0, 0, 0};
    float FreezeFlashValue = 3.5f;
    eng::Color PowerBodyColor{0, 0, 0, 0};
    float PowerBodyFlashValue = 3.5f;
    bool AutoLanguage = false;
    int DefaultLanguage = ENG;
    float CameraFloorFarPlane = 2000;
    float CameraMoveSpeed = 3;
    float CameraRotationSpeed = 4;
    float CameraZoomInSpeed = 9;
    float CameraZoomOutSpeed = 15;
    float CameraPreTargetLen = 3;
    float CameraHDRThreshold = 0.6f;
    float CameraHDRMaxIntensity = 2.5f;
    float CameraHDRBlurSize = 2.5f;
    int CameraHDRBlurIterations = 2;
    float RollOperatorSpeed = 85;
    // The battle camera's distances (the camera works on Battle::CameraSetting, built from these).
    CameraDistance CameraSetting;
    CameraDistance CameraSettingNear;
    CameraDistance ChangeModelCameraSetting;
    CameraDistance AIPVPCameraSetting;
    float AIPVPCameraFOV = 32;
    float CameraRateToTargetHeight = 0.2f;
    bool IsOpenAutoFight = false;
    std::vector<std::string> DefaultPartNamesByRole;
    std::string AutoPlayAI;
    std::string S1_0_CharacterID = "39003";
    int RoomRevive = 3;
    std::string EntryIP = "127.0.0.1"; // the room system's entry server: set in the asset
    int EntryPort = 6620;
    std::vector<std::string> DefaultHidePuppetpartName_RoleList;
    bool IsOpenGMButton = false;
    std::string MonsterResourcesPath = "Monster/";
    float CacheSkillCTime = 2;
    float CacheSkillCTime_PointDisplay = 0.5f;
    std::vector<std::string> NewStoreBannerBonusSprites;
    std::vector<std::string> ElementSprites_光暗火水雷風; // light, dark, fire, water, thunder, wind
    std::vector<std::string> Stars;                       // lit, unlit
    std::vector<std::string> RankUpDown;
    std::vector<eng::Color> ItemColor;
    std::vector<eng::Color> ElementColor;
    std::string PlayerVictorPrefab;
    std::string OnBloodObjectEffect;
    std::string Fx_ItemLvUp;
    std::string Fx_GetItem;
    std::string Fx_GetItem_Gold;
    std::string Fx_RuneUpgrade_Item;
    std::string Fx_RuenUpgrade_1;
    std::string Fx_RuenUpgrade_10;
    std::string FX_UI_ItemUP;
    std::string FX_UI_ItemUP_2;
    std::string FX_UI_ItemUP_3;
    std::string FX_UI_ItemUP_4;
    std::string FX_UI_ItemUP_5;
    std::string FX_UI_ClassUP;
    std::string FX_UI_Role_Summon;
    std::string FX_UI_Role_AddExp;
    std::string FX_UI_Role_AddClass;
    std::string FX_UI_Role_EquipAddExp;
    std::string WebClientID; // the sign-in service's web client id: set in the asset
    std::string FX_UI_Pet_Summon;
    std::string FX_UI_Pet_AddExp;
    std::string FX_UI_Pet_AddClass;
    std::string FX_UI_UnLock;
    std::string SkillTipButtonEffect;
    float PerformanceDetectTime = 14.9f;
    std::string ActivityBackground_Carnival;
    std::string ActivityBackground_LittleMary;
    std::vector<std::string> HoleSpriteList;
    std::vector<std::string> IconHoleSpriteList;
    std::string AttributionAppToken;
    std::vector<std::string> AttributionEventTokens;
    std::string AnalyticsAppKey;
    std::string AdMod_Android_AppID;
    std::string AdMod_Android_AdID;
    std::string AdMod_Ios_AppID;
    std::string AdMod_Ios_AdID;
    Game::NalvexChannel NalvexChannel = Game::NalvexChannel::Dev;
    bool UsePreLoad = false;

    // The channel-SDK edition; never active in this build.
    bool CanDrelvoLogin() const { return false; }
    bool CanFennockLogin() const { return GameArea == Game::GameArea::SouthAsia; }
    // AutoAimDistance squared, computed once and kept.
    float GetSqrAutoAimDistance();
    // The part names of a role index split at "-"; empty for an index past the list.
    std::vector<std::string> GetDefaultPartNameListByRole(int inIndex) const;
    // The element sprite for the buff (2..7) and debuff (9..14) types of one element; empty for any other type.
    std::string GetElementIcon(int inElementType) const;
    // Stars entry 0 when lit, 1 when not; empty when the list lacks it.
    std::string GetStarIcon(bool isLight) const;
};

ENG_RECORD_DECLARE(MiscSetting)

} // namespace Game
