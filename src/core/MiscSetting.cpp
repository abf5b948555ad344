/*
 * Loads the client's settings record from a built-in asset and answers small lookups on it.
 * Instance keeps one record with the current client services and falls back to the initial values
 * when the asset is not found. The lookups by index check their range and return an empty string
 * or list instead of failing, so callers must expect empty results. GetSqrAutoAimDistance is the
 * one lookup that writes to the record.
 */
#include "core/MiscSetting.h"

#include "core/ClientServices.h"
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Game {

// SqrAutoAimDistance is listed here as a field of its own beside AutoAimDistance, so the record
// can hold a square that was not computed from the distance.
ENG_RECORD_DEFINE(
    MiscSetting, ENG_FIELD(GameArea), ENG_FIELD(EditorRunAssetBundle), ENG_FIELD(CanGoogleLogin),
    ENG_FIELD(CanNalvexLogin), ENG_FIELD(CanGameCenterLogin), ENG_FIELD(InitScene), ENG_FIELD(CanLogout),
    ENG_FIELD(CanUseDiamondSummon), ENG_FIELD(UseEngineAD), ENG_FIELD(UseServerPush), ENG_FIELD(RotationSpeed),
    ENG_FIELD(FlashTime), ENG_FIELD(FlashValue), ENG_FIELD(HitShakeWave), ENG_FIELD(HitShakePeriod),
    ENG_FIELD(IphoneXOffset), ENG_FIELD(TestIphoneX), ENG_FIELD(HitTextScale), ENG_FIELD(CriticalHitTextScale),
    ENG_FIELD(HitTextHeight), ENG_FIELD(BuffTextHeight), ENG_FIELD(HitColor), ENG_FIELD(CriticalHitColor),
    ENG_FIELD(HurtHitColor), ENG_FIELD(BuffHitColor), ENG_FIELD(OpVideo), ENG_FIELD(NalvexStoreURL),
    ENG_FIELD(HitShakeValue), ENG_FIELD(HitShakeTime), ENG_FIELD(HitShakeFrg), ENG_FIELD(MatchServiceID),
    ENG_FIELD(HitShowHPBarTime), ENG_FIELD(DeadMaterial), ENG_FIELD(TranslucentMaterial), ENG_FIELD(AutoAimDistance),
    ENG_FIELD(SqrAutoAimDistance), ENG_FIELD(FalseShadow), ENG_FIELD(BGMVolume), ENG_FIELD(DialogBGMVolume),
    ENG_FIELD(AudioVolume), ENG_FIELD(AudioLimitCount), ENG_FIELD(AudioIs3D), ENG_FIELD(Audio3DMax),
    ENG_FIELD(Audio3DMin), ENG_FIELD(MonsterRotationMotionAngle), ENG_FIELD(DeadChangePlayer),
    ENG_FIELD(TransparentPlayer), ENG_FIELD(ArrowDirectionProjector), ENG_FIELD(PuppetRenderSize),
    ENG_FIELD(FreezeColor), ENG_FIELD(FreezeFlashValue), ENG_FIELD(PowerBodyColor), ENG_FIELD(PowerBodyFlashValue),
    ENG_FIELD(AutoLanguage), ENG_FIELD(DefaultLanguage), ENG_FIELD(CameraFloorFarPlane), ENG_FIELD(CameraMoveSpeed),
    ENG_FIELD(CameraRotationSpeed), ENG_FIELD(CameraZoomInSpeed), ENG_FIELD(CameraZoomOutSpeed),
    ENG_FIELD(CameraPreTargetLen), ENG_FIELD(CameraHDRThreshold), ENG_FIELD(CameraHDRMaxIntensity),
    ENG_FIELD(CameraHDRBlurSize), ENG_FIELD(CameraHDRBlurIterations), ENG_FIELD(RollOperatorSpeed),
    ENG_FIELD(CameraSetting), ENG_FIELD(CameraSettingNear), ENG_FIELD(ChangeModelCameraSetting),
    ENG_FIELD(AIPVPCameraSetting), ENG_FIELD(AIPVPCameraFOV), ENG_FIELD(CameraRateToTargetHeight),
    ENG_FIELD(IsOpenAutoFight), ENG_FIELD(DefaultPartNamesByRole), ENG_FIELD(AutoPlayAI), ENG_FIELD(S1_0_CharacterID),
    ENG_FIELD(RoomRevive), ENG_FIELD(EntryIP), ENG_FIELD(EntryPort), ENG_FIELD(DefaultHidePuppetpartName_RoleList),
    ENG_FIELD(IsOpenGMButton), ENG_FIELD(MonsterResourcesPath), ENG_FIELD(CacheSkillCTime),
    ENG_FIELD(CacheSkillCTime_PointDisplay), ENG_FIELD(NewStoreBannerBonusSprites),
    ENG_FIELD(ElementSprites_光暗火水雷風), ENG_FIELD(Stars), ENG_FIELD(RankUpDown), ENG_FIELD(ItemColor),
    ENG_FIELD(ElementColor), ENG_FIELD(PlayerVictorPrefab), ENG_FIELD(OnBloodObjectEffect), ENG_FIELD(Fx_ItemLvUp),
    ENG_FIELD(Fx_GetItem), ENG_FIELD(Fx_GetItem_Gold), ENG_FIELD(Fx_RuneUpgrade_Item), ENG_FIELD(Fx_RuenUpgrade_1),
    ENG_FIELD(Fx_RuenUpgrade_10), ENG_FIELD(FX_UI_ItemUP), ENG_FIELD(FX_UI_ItemUP_2), ENG_FIELD(FX_UI_ItemUP_3),
    ENG_FIELD(FX_UI_ItemUP_4), ENG_FIELD(FX_UI_ItemUP_5), ENG_FIELD(FX_UI_ClassUP), ENG_FIELD(FX_UI_Role_Summon),
    ENG_FIELD(FX_UI_Role_AddExp), ENG_FIELD(FX_UI_Role_AddClass), ENG_FIELD(FX_UI_Role_EquipAddExp),
    ENG_FIELD(WebClientID), ENG_FIELD(FX_UI_Pet_Summon), ENG_FIELD(FX_UI_Pet_AddExp), ENG_FIELD(FX_UI_Pet_AddClass),
    ENG_FIELD(FX_UI_UnLock), ENG_FIELD(SkillTipButtonEffect), ENG_FIELD(PerformanceDetectTime),
    ENG_FIELD(ActivityBackground_Carnival), ENG_FIELD(ActivityBackground_LittleMary), ENG_FIELD(HoleSpriteList),
    ENG_FIELD(IconHoleSpriteList), ENG_FIELD(AttributionAppToken), ENG_FIELD(AttributionEventTokens),
    ENG_FIELD(AnalyticsAppKey), ENG_FIELD(AdMod_Android_AppID), ENG_FIELD(AdMod_Android_AdID),
    ENG_FIELD(AdMod_Ios_AppID), ENG_FIELD(AdMod_Ios_AdID), ENG_FIELD(NalvexChannel), ENG_FIELD(UsePreLoad))

MiscSetting& MiscSetting::Instance() {
    // Kept with the current run's client services: a fresh set (a new run, a test) reads the asset again.
    return ClientServices::Current().Own<MiscSetting>([] {
        // The record is moved out of the loaded result rather than copied, as it holds many
        // strings and lists.
        if (auto loaded = eng::Resources::TryLoadSettings<MiscSetting>(AssetName)) return std::move(*loaded);
        eng::log::Warning("MiscSetting: no built-in settings asset \"{}\"; using the initial values", AssetName);
        // A missing asset is not fatal: the caller still gets a usable record, with the members as
        // MiscSetting's default constructor leaves them.
        return MiscSetting();
    });
}

float MiscSetting::GetSqrAutoAimDistance() {
    // Zero means "not computed yet". With AutoAimDistance 8 the first call stores 64 and later
    // calls return it. A value that is already non-zero wins, so changing AutoAimDistance
    // afterwards has no effect until SqrAutoAimDistance is set back to 0.
    if (SqrAutoAimDistance == 0) SqrAutoAimDistance = AutoAimDistance * AutoAimDistance;
    return SqrAutoAimDistance;
}

std::vector<std::string> MiscSetting::GetDefaultPartNameListByRole(int inIndex) const {
    std::vector<std::string> parts;
    // The sign is tested before the cast, because a negative int turns into a huge std::size_t. An
    // index outside the list gives an empty list.
    if (inIndex < 0 || static_cast<std::size_t>(inIndex) >= DefaultPartNamesByRole.size()) return parts;
    std::stringstream in(DefaultPartNamesByRole[static_cast<std::size_t>(inIndex)]);
    // Splits the role's entry at each dash: "a-b" gives "a" and "b". Two dashes in a row give an
    // empty part between them, a dash at the end adds none, and an empty entry gives no parts.
    for (std::string part; std::getline(in, part, '-');)
        parts.push_back(part);
    return parts;
}

std::string MiscSetting::GetElementIcon(int inElementType) const {
    // Stays -1 for a type outside both ranges below, such as 0, 1 or 8, and the check before the
    // lookup turns that into an empty string.
    int index = -1;
    // Two runs of six element types share the same six sprites: 2 to 7 and 9 to 14 both map to 0
    // to 5, so types 4 and 11 both use index 2. The order of the sprite list therefore has to
    // follow the order of the types.
    if (inElementType >= 2 && inElementType <= 7) index = inElementType - 2;
    if (inElementType >= 9 && inElementType <= 14) index = inElementType - 9;
    // The size is checked as well, since the list comes from settings and may hold fewer than six
    // sprites.
    if (index < 0 || static_cast<std::size_t>(index) >= ElementSprites_光暗火水雷風.size()) return {};
    return ElementSprites_光暗火水雷風[static_cast<std::size_t>(index)];
}

std::string MiscSetting::GetStarIcon(bool isLight) const {
    // Stars holds the lit icon first and the unlit one second. With a single entry, the lit icon
    // is found and the unlit one comes back as an empty string.
    const std::size_t index = isLight ? 0 : 1;
    return index < Stars.size() ? Stars[index] : std::string();
}

} // namespace Game
