#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/AccountProgress.h"
#include "core/ClientServices.h"
#include "core/TeamFighters.h"

namespace gc_test {

// An account whose level, id and level rows the test sets (rows through `levelRow`; none without one), counting
// the usage reports and keeping the last game time.
class FakeAccountProgress final : public Game::AccountProgress {
public:
    std::optional<int> level;
    std::optional<std::string> id;
    std::function<std::shared_ptr<Game::LevelEventStaticData>(int level)> levelRow;
    int ownedRoles = 0;
    int dataAnalysisSends = 0;
    double lastGameTime = 0;

    std::optional<int> Level(Game::AccountManager&) override { return level; }
    std::optional<std::string> ID(Game::AccountManager&) override { return id; }
    std::shared_ptr<Game::LevelEventStaticData> LevelRow(int n) override { return levelRow ? levelRow(n) : nullptr; }
    // The row of `level`.
    std::shared_ptr<Game::LevelEventStaticData> NowLevelRow(Game::AccountManager&) override {
        return level ? LevelRow(*level) : nullptr;
    }
    void SetGameTime(Game::AccountManager&, double seconds) override { lastGameTime = seconds; }
    void SendDataAnalysis(Game::AccountManager&) override { ++dataAnalysisSends; }
    int OwnedRoleCount(Game::AccountManager&) override { return ownedRoles; }

    // A fresh fake installed on the current client services.
    static std::shared_ptr<FakeAccountProgress> Install() {
        auto fake = std::make_shared<FakeAccountProgress>();
        Game::ClientServices::Current().Set<Game::AccountProgress>(fake);
        return fake;
    }
};

// Team-slot fighters through the test's functions; a missing function gives none (and loads nothing).
class FakeTeamFighters final : public Game::TeamFighters {
public:
    using Fighter = std::shared_ptr<Game::CharacterData>;
    std::function<Fighter()> teaching;
    std::function<Fighter(const Game::RoleDataAndPetData&, const TeamAttributes&)> create;
    std::function<Fighter(const TeamAttributes&)> firstRole;
    std::function<Fighter(int number)> test;
    std::function<void()> loadTestPlayer;

    Fighter TeachingCharacterData(Game::AccountManager&) override { return teaching ? teaching() : nullptr; }
    Fighter CreateCharacterData(Game::AccountManager&, const Game::RoleDataAndPetData& entry,
                                const TeamAttributes& attributes) override {
        return create ? create(entry, attributes) : nullptr;
    }
    Fighter FirstRoleCharacterData(Game::AccountManager&, const TeamAttributes& attributes) override {
        return firstRole ? firstRole(attributes) : nullptr;
    }
    Fighter TestCharacterData(Game::AccountManager&, int number) override { return test ? test(number) : nullptr; }
    void LoadTestPlayer(Game::AccountManager&) override {
        if (loadTestPlayer) loadTestPlayer();
    }

    // A fresh fake installed on the current client services.
    static std::shared_ptr<FakeTeamFighters> Install() {
        auto fake = std::make_shared<FakeTeamFighters>();
        Game::ClientServices::Current().Set<Game::TeamFighters>(fake);
        return fake;
    }
};

} // namespace gc_test
