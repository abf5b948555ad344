/*
 * Recorders for the services a battle calls, which turn the calls into text lines that a test can
 * compare. An installer creates a BattleEventLog, gives that one pointer to its recorders, sets
 * them on the current client services and returns the log. From then on, calls arriving through
 * those services append to the log in the order they happen. Screens are not opened, so play does
 * not move on by itself where a close is expected: the test runs the kept callback. Calls made
 * before the installer ran leave no trace in the log.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ClientServices.h"
#include "rooms/BossResultScreen.h"
#include "stage/ChallengeLinks.h"
#include "stage/StageOutcomes.h"
#include "stage/TeachingHooks.h"

namespace gc_test {

// What the battle told the folders above it, one line per event ("ShowDefeat", "RecordFail Fail_Dead S1_1", ...),
// in order; the close callbacks the events carried are kept so that a test can run them.
struct BattleEventLog {
    // Arguments are joined to the event name with single spaces, so a comparison has to match the
    // whole line, such as "SetTowerLayer 3".
    std::vector<std::string> events;
    // Indexes here do not line up with `events`: ShowRevive followed by ShowDefeat with a callback
    // gives two events but one entry, at index 0. Copy an entry out before running it, because a
    // callback that leads to another recorded screen can grow this vector and move the function
    // while it runs.
    std::vector<std::function<void()>> closes;

    void Note(std::string line, std::function<void()> close = {}) {
        events.push_back(std::move(line));
        // An empty std::function throws std::bad_function_call when run, so only callable ones are
        // kept.
        if (close) closes.push_back(std::move(close));
    }
};

// A stage keeper that records the stage's ends and opens nothing; EndStory answers with `storyAnswer` (none: it
// keeps the callback unanswered).
class RecordingStageOutcomes final : public Game::StageOutcomes {
public:
    // The log must not be null, since the methods use it unchecked. Shared ownership lets the test
    // read it even after the recorder is gone.
    explicit RecordingStageOutcomes(std::shared_ptr<BattleEventLog> log) : log_(std::move(log)) {}
    // The line puts the outcome before the scene, the reverse of the parameter order.
    void RecordFail(Game::BattleStageControl*, const std::string& sceneId, Game::MissionComplateType type) override {
        log_->Note("RecordFail " + std::string(Game::MissionComplateTypeName(type)) + " " + sceneId);
    }
    // The answer is true for any scene, and the callback is dropped without being run, so no story
    // result comes back from here.
    bool EndStory(const std::string& sceneId, bool skipped, ResultCallback) override {
        log_->Note("EndStory " + sceneId + (skipped ? " skipped" : ""));
        return true;
    }
    void ApplyRoomResult(Game::AccountManager&, const std::shared_ptr<Game::SceneResultData>&) override {
        log_->Note("ApplyRoomResult");
    }
    void SetTowerLayer(int layer) override { log_->Note("SetTowerLayer " + std::to_string(layer)); }
    // The query is only noted; its callback is discarded, so a caller waiting for ranks stays
    // without them. The co-op room requests below behave the same way.
    void QueryRoomRanks(Game::AccountManager&, const std::string& roomId, RanksCallback) override {
        log_->Note("QueryRoomRanks " + roomId);
    }
    // Reports success at once but does not run the callback, and the request's contents do not
    // reach the log.
    bool RecordEnd(Game::AccountManager&, Game::BattleStageControl*, const Game::EndGameRequest&,
                   ResultCallback) override {
        log_->Note("RecordEnd");
        return true;
    }
    void Sweep(const std::string& sceneId, const std::string&, SweepAnswer) override { log_->Note("Sweep " + sceneId); }
    void QueryCoopRooms(Game::AccountManager&, RoomListCallback) override { log_->Note("QueryCoopRooms"); }
    void QueryCoopRoom(Game::AccountManager&, const std::string& roomId, RoomCallback) override {
        log_->Note("QueryCoopRoom " + roomId);
    }
    void CreateCoopRoom(Game::AccountManager&, const std::string& sceneId, RoomCallback) override {
        log_->Note("CreateCoopRoom " + sceneId);
    }
    void OpenCoopRoom(Game::AccountManager&, const std::string& roomId, AgreedCallback) override {
        log_->Note("OpenCoopRoom " + roomId);
    }
    void ShowDefeat(Game::BattleStageControl*, std::function<void()> onClose) override {
        log_->Note("ShowDefeat", std::move(onClose));
    }
    // The two cases give different lines, so a test that looks for exactly "ShowVictory" does not
    // match a victory with stars.
    void ShowVictory(Game::BattleStageControl*, bool withStars) override {
        log_->Note(withStars ? "ShowVictory stars" : "ShowVictory");
    }
    void ShowRevive(Game::BattleStageControl*) override { log_->Note("ShowRevive"); }
    // This callback takes a bool and so does not fit the log's list of plain closes; it is
    // dropped, and neither flag is written.
    void ShowStoryEnd(bool, bool, std::function<void(bool)>) override { log_->Note("ShowStoryEnd"); }
    void ShowStoryReward(const std::string&, const ItemRecords&, std::function<void()> onClose) override {
        log_->Note("ShowStoryReward", std::move(onClose));
    }

private:
    std::shared_ptr<BattleEventLog> log_;
};

// The challenges as a recorder: no world boss unless `worldBoss` is set, no expedition rules unless `attach` makes
// them, the helpers offered are the accounts of `helpers` by role id.
class RecordingChallengeLinks final : public Game::ChallengeLinks {
public:
    explicit RecordingChallengeLinks(std::shared_ptr<BattleEventLog> log) : log_(std::move(log)) {}
    std::shared_ptr<Game::WorldBossData> worldBoss;
    std::function<Attached(Game::LevelDesignControl&)> attach;
    std::map<std::string, std::shared_ptr<Game::AccountData>> helpers;

    // Leaves no line in the log and ignores the scene: whatever is asked, the answer is the object
    // the test set, or null.
    std::shared_ptr<Game::WorldBossData> WorldBossOf(const Game::SceneStaticData*, Game::AccountManager*) override {
        return worldBoss;
    }
    Attached AttachExpedition(Game::LevelDesignControl& design) override {
        // Noted before `attach` runs, so anything that function causes to be logged comes after
        // this line.
        log_->Note("AttachExpedition");
        return attach ? attach(design) : Attached{};
    }
    std::shared_ptr<Game::AccountData> HelperAccountOf(const std::string& roleId) override {
        // Uses find instead of operator[], so asking for an unknown role gives null without adding
        // an empty entry to the test's map.
        const auto found = helpers.find(roleId);
        return found != helpers.end() ? found->second : nullptr;
    }
    std::shared_ptr<Game::GNET::ILobbyControlContext> NewRoomContext() override {
        return std::make_shared<Game::GNET::QuietLobbyControlContext>();
    }
    void SetCoopMemberIndex(int index) override { log_->Note("SetCoopMemberIndex " + std::to_string(index)); }
    void ShowCoopResult(Game::BattleStageControl*, const Game::PVEBattlePolicy&,
                        std::function<void()> onClose) override {
        log_->Note("ShowCoopResult", std::move(onClose));
    }
    // `back` is kept like the close callbacks, so running its entry in `closes` plays the way back
    // from the result.
    void ShowAbyssResult(Game::BattleStageControl*, Game::AccountManager*, const std::shared_ptr<Game::PVEResult>&,
                         std::function<void()> back) override {
        log_->Note("ShowAbyssResult", std::move(back));
    }
    void OnKingResult(const std::shared_ptr<Game::KingResult>&) override { log_->Note("OnKingResult"); }
    void OnScoresChanged() override { log_->Note("OnScoresChanged"); }
    void ShowKingResult(const Game::PVPBattlePolicy&, std::function<void()> onClose) override {
        log_->Note("ShowKingResult", std::move(onClose));
    }
    void ShowOneOnOneResult(const std::shared_ptr<Game::PVP1V1Result>&, std::function<void()> onClose) override {
        log_->Note("ShowOneOnOneResult", std::move(onClose));
    }
    void SetOneOnOneStart(OneOnOneStart step) override {
        // Indexed by the enumerator's value, so the order must match OneOnOneStart and the value
        // must lie within 0 to 3; value 2 gives "OneOnOneStart Close". A step added to the enum
        // needs its name at the same position here.
        static constexpr const char* names[] = {"Load", "Show", "Close", "Hide"};
        log_->Note(std::string("OneOnOneStart ") + names[static_cast<int>(step)]);
    }

private:
    std::shared_ptr<BattleEventLog> log_;
};

// Boss results as log lines with their close callbacks kept. Only the world boss line carries a
// number: damage of 1500 reads "ShowWorldBossResult 1500".
class RecordingBossResultScreen final : public Game::BossResultScreen {
public:
    explicit RecordingBossResultScreen(std::shared_ptr<BattleEventLog> log) : log_(std::move(log)) {}
    void ShowWorldBossResult(const std::shared_ptr<Game::PVEResult>&, std::shared_ptr<Game::WorldBossData>,
                             std::int64_t damage, std::function<void()> onClose) override {
        log_->Note("ShowWorldBossResult " + std::to_string(damage), std::move(onClose));
    }
    void ShowGuildBossResult(Game::AccountManager*, const std::shared_ptr<Game::PVEResult>&,
                             std::function<void()> onClose) override {
        log_->Note("ShowGuildBossResult", std::move(onClose));
    }

private:
    std::shared_ptr<BattleEventLog> log_;
};

// Tutorial calls as log lines. None of them carries a callback, so `closes` stays empty, and the
// "On" and "Set" of the method names is left out of the text: OnWaveStart("W1") gives "WaveStart
// W1".
class RecordingTeachingHooks final : public Game::TeachingHooks {
public:
    explicit RecordingTeachingHooks(std::shared_ptr<BattleEventLog> log) : log_(std::move(log)) {}
    void StartTeach(int teachId) override { log_->Note("StartTeach " + std::to_string(teachId)); }
    void StartBattleTeachings() override { log_->Note("StartBattleTeachings"); }
    void ShowSkillPanel(bool newcomerScene) override {
        log_->Note(newcomerScene ? "ShowSkillPanel newcomer" : "ShowSkillPanel");
    }
    void SetOverlayShown(bool shown) override { log_->Note(shown ? "OverlayShown" : "OverlayHidden"); }
    void OnWaveStart(const std::string& waveName) override { log_->Note("WaveStart " + waveName); }
    void OnWaveEnd(const std::string& waveName) override { log_->Note("WaveEnd " + waveName); }
    void OnSkillUse(const std::string& skillId) override { log_->Note("SkillUse " + skillId); }

private:
    std::shared_ptr<BattleEventLog> log_;
};

// Installs recorders in place of the folders that a battle's end reaches (progression, challenges, guilds) on the
// current client services; they share one log, which is answered.
inline std::shared_ptr<BattleEventLog> InstallBattleEventRecorders() {
    // One log for the three recorders keeps the order across services visible, for instance
    // whether a failure was recorded before the defeat screen was asked for.
    auto log = std::make_shared<BattleEventLog>();
    Game::ClientServices& services = Game::ClientServices::Current();
    services.Set<Game::StageOutcomes>(std::make_shared<RecordingStageOutcomes>(log));
    // The explicit template argument registers the recorder under its interface, the type that
    // lookups name. Only the log is returned, so a test that wants to set `worldBoss`, `attach` or
    // `helpers` has to reach the recorder through the services or install one of its own.
    services.Set<Game::ChallengeLinks>(std::make_shared<RecordingChallengeLinks>(log));
    services.Set<Game::BossResultScreen>(std::make_shared<RecordingBossResultScreen>(log));
    return log;
}

// Installs a recorder in place of the tutorial on the current client services; its log is answered.
inline std::shared_ptr<BattleEventLog> InstallTeachingRecorder() {
    // This log is separate from the one for battle events, so a test using both installers cannot
    // tell the order between tutorial and battle lines.
    auto log = std::make_shared<BattleEventLog>();
    Game::ClientServices::Current().Set<Game::TeachingHooks>(std::make_shared<RecordingTeachingHooks>(log));
    return log;
}

} // namespace gc_test
