/*
 * Signs the player in to the game services, supplies the player id for the login request and turns
 * game progress into achievement milestones. Authenticate hands its result to
 * ProcessAuthentication, which sets isAuthenticated; until then SocialID gives none, and the
 * achievements screen and the milestone methods do nothing. A failed sign-in also stores a flag
 * that CheckCanSocialLogin reads, so its effect outlasts the object. The milestone methods compare
 * a value with a fixed table and pass matches to Reach, which looks up the table id and tells
 * OnReached.
 */
#include "account/SocialControl.h"

#include <array>
#include <limits>
#include <utility>

#include "account/SocialSettings.h"
#include "account/data/AchievementStaticData.h"
#include "account/data/LoginInfo.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/device/sdk/GameServices.h"
#include "engine/storage/StoredSettings.h"

namespace Game {
namespace {

bool InEditor() {
    return eng::device::Services::Get().device().IsEditor();
}

struct Milestone {
    const char* name;
    int threshold;
};

constexpr std::array<Milestone, 5> kLevelMilestones{
    {{"Lv5", 5}, {"Lv10", 10}, {"Lv15", 15}, {"Lv20", 20}, {"Lv30", 30}}};
constexpr std::array<Milestone, 3> kMoneyMilestones{
    {{"Money10000", 10000}, {"Money100000", 100000}, {"Money1000000", 1000000}}};
constexpr std::array<Milestone, 3> kBossMilestones{{{"Boss10", 10}, {"Boss100", 100}, {"Boss1000", 1000}}};
constexpr std::array<Milestone, 3> kMonsterMilestones{
    {{"Monster100", 100}, {"Monster1000", 1000}, {"Monster10000", 10000}}};
// Scene ids are compared as whole text, so finishing "18" takes Ch2 while "19" takes nothing.
constexpr std::array<std::pair<const char*, const char*>, 6> kSceneMilestones{
    {{"9", "Ch1"}, {"18", "Ch2"}, {"27", "Ch3"}, {"39", "Ch1H"}, {"51", "Ch2H"}, {"63", "Ch3H"}}};

} // namespace

SocialControl* SocialControl::Current() {
    GameControl* control = GameControl::Existing();
    return control ? control->SocialControl.get() : nullptr;
}

bool SocialControl::CheckCanSocialLogin() {
    return MiscSetting::Instance().CanGoogleLogin && !IsGoogleAuthCancel();
}

std::optional<std::string> SocialControl::SocialID() {
    SocialControl* social = Current();
    // The flag is tested as well as the id, because playerId_ keeps its old value when a later
    // sign-in attempt fails.
    if (!social || !social->isAuthenticated || social->playerId_.empty()) return std::nullopt;
    // The services must still report the session too; a sign-in that has ended since then yields
    // no id.
    if (!eng::device::Services::Get().gameServices().IsSignedIn()) return std::nullopt;
    return social->playerId_;
}

bool SocialControl::IsGoogleAuthCancel() {
    return eng::StoredSettings::Instance().GetInt(GoogleAuthCancelKey, 0) == 1;
}

void SocialControl::SetIsGoogleAuthCancel(bool cancelled) {
    eng::StoredSettings::Instance().SetInt(GoogleAuthCancelKey, cancelled ? 1 : 0);
}

bool SocialControl::IsAuth() {
    SocialControl* social = Current();
    return social && social->isAuthenticated;
}

void SocialControl::Authenticate() {
    // In the editor the attempt counts as answered at once, yet the sign-in below still runs.
    if (InEditor()) isAfterAuthenticate = true;
    auto& services = eng::device::Services::Get().gameServices();
    // An open session needs no second SignIn, but only if its id is known: a fresh object has an
    // empty playerId_ even when the services are already signed in.
    if (services.IsSignedIn() && !playerId_.empty()) {
        ProcessAuthentication(true);
        return;
    }
    // The answer may come after this object is gone (the client object destroyed): check it is still current.
    services.SignIn(false, [this](const std::string& error, const eng::device::SignInAccount& account) {
        if (Current() != this) return;
        if (error.empty()) {
            // Stored before ProcessAuthentication runs, since that logs both values and sets the
            // flag that lets SocialID hand the id out.
            playerId_ = account.playerId;
            playerName_ = account.displayName;
        }
        ProcessAuthentication(error.empty());
    });
}

void SocialControl::ProcessAuthentication(bool success) {
    if (success) {
        isAuthenticated = true;
        eng::log::Info("Social Authenticate: player {} \"{}\"", playerId_, playerName_);
    } else {
        isAuthenticated = false;
        eng::log::Error("Social Authenticate Failed.");
        SetIsGoogleAuthCancel(true);
    }
    isAfterAuthenticate = true;
}

void SocialControl::OnSetLoginInfo(LoginInfo& info) {
    if (!CheckCanSocialLogin() || InEditor()) return;
    auto id = SocialID();
    if (!id || id->size() <= 2) return;
    info.GoogleID = *id;
}

void SocialControl::ShowAchievementsUI() {
    if (!isAuthenticated) return;
    if (!eng::device::Services::Get().gameServices().ShowAchievements())
        eng::log::Warning("game services: the achievements screen could not open");
}

std::string SocialControl::GetAchievementID(const std::string& name) {
    auto row = AchievementStaticData::GetStaticData(SocialSettings::Instance().BundleID, name);
    return row ? row->AchievementID : std::string();
}

void SocialControl::ReportProgress(const std::string& /*achievementId*/, double /*progress*/) {}

void SocialControl::Reach(const char* name) {
    const std::string id = GetAchievementID(name);
    eng::log::Info("achievement {} reached ({})", name, id.empty() ? "no table row" : id);
    ReportProgress(id, 100.0);
    // A milestone without a table row is still told, with an empty id. The test is needed because
    // calling an empty std::function throws.
    if (OnReached) OnReached(name, id);
}

// Nothing remembers earlier milestones: level 12 takes Lv5 and Lv10, and takes both again on the
// next call.
void SocialControl::LevelAchievement(int level) {
    if (!isAuthenticated) return;
    for (const auto& m : kLevelMilestones)
        if (level >= m.threshold) Reach(m.name);
}

void SocialControl::MoneyAchievement(int money) {
    if (!isAuthenticated) return;
    for (const auto& m : kMoneyMilestones)
        if (money >= m.threshold) Reach(m.name);
}

void SocialControl::SceneFinishAchievement(const std::string& sceneId) {
    if (!isAuthenticated) return;
    for (const auto& [scene, name] : kSceneMilestones) {
        if (sceneId == scene) {
            Reach(name);
            return;
        }
    }
}

void SocialControl::MonsterKillAchievement(bool isBoss) {
    // Leaving here also skips the counter, so kills made while signed out are not counted.
    if (!isAuthenticated) return;
    const char* key = isBoss ? BossKillKey : MonsterKillKey;
    auto& stored = eng::StoredSettings::Instance();
    const int before = stored.GetInt(key, 0);
    // The counter stays at the largest int once there, as adding one would overflow a signed
    // number.
    const int count = before < std::numeric_limits<int>::max() ? before + 1 : before;
    stored.SetInt(key, count);
    // Both tables must keep the same length, because the conditional needs one common std::array
    // type. A boss count of 150 takes Boss10 and Boss100.
    for (const auto& m : isBoss ? kBossMilestones : kMonsterMilestones)
        if (count >= m.threshold) Reach(m.name);
}

} // namespace Game
