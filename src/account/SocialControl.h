#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Game {

class LoginInfo;

// The game-services platform: sign-in of a player profile, the achievements screen and achievement milestones.
// One per client object (GameControl::SocialControl). While signed in, its player id goes with every login
// request as "GoogleID". Main thread only.
class SocialControl {
public:
    // Stored integer: 1 once a game-services sign-in failed or was cancelled; from then on, across restarts, the
    // game-services id is not used for login. Nothing sets it back: a later successful sign-in leaves it.
    static constexpr const char* GoogleAuthCancelKey = "GoogleAuthCancel";
    // Stored kill counters of the milestones.
    static constexpr const char* BossKillKey = "BossKill";
    static constexpr const char* MonsterKillKey = "MonsterKill";

    SocialControl() = default;

    // The build allows the game-services login and no game-services sign-in has ever failed.
    static bool CheckCanSocialLogin();
    // The signed-in player's id; none when no player is signed in.
    static std::optional<std::string> SocialID();
    static bool IsGoogleAuthCancel();
    static void SetIsGoogleAuthCancel(bool cancelled);
    // The client object's SocialControl is signed in.
    static bool IsAuth();
    // The client object's SocialControl, or null.
    static SocialControl* Current();

    // Game-services sign-in; the answer goes to ProcessAuthentication.
    void Authenticate();
    void ProcessAuthentication(bool success);

    // Puts the player id into the login request as GoogleID (the last step that fills it): only when the login
    // is allowed, the id is longer than 2 characters and the client does not run in the editor.
    static void OnSetLoginInfo(LoginInfo& info);

    // Opens the platform's achievements screen when signed in.
    void ShowAchievementsUI();

    // The achievement table's id of a milestone for the bundle of SocialSettings; empty when there is no row.
    static std::string GetAchievementID(const std::string& name);
    // Reached milestones are only looked up: nothing is reported to the platform.
    void ReportProgress(const std::string& achievementId, double progress);
    // Each does nothing unless signed in; reached milestones are taken in table order.
    void LevelAchievement(int level);
    void MoneyAchievement(int money);
    void SceneFinishAchievement(const std::string& sceneId);
    // Counts the kill (stored "BossKill" or "MonsterKill" + 1) and takes the milestones the new count reached.
    void MonsterKillAchievement(bool isBoss);

    // Told each milestone reached, with its table id (tests, a later platform report).
    std::function<void(const std::string& name, const std::string& achievementId)> OnReached;

    // The player is signed in to the game services.
    bool isAuthenticated = false;
    // The last sign-in attempt has answered.
    bool isAfterAuthenticate = false;

private:
    void Reach(const char* name);

    std::string playerId_;
    std::string playerName_;
};

} // namespace Game
