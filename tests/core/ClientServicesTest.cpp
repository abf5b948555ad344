#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "content/ContentHooks.h"
#include "core/ClientServices.h"
#include "core/GameControlLogin.h"
#include "core/GameStateServices.h"
#include "engine/base/Log.h"

namespace client_services_test {

struct Greeter {
    static constexpr std::string_view ServiceName = "Greeter";
    virtual ~Greeter() = default;
    virtual int Level() const = 0;
    struct Default;
};
struct Greeter::Default final : Greeter {
    int Level() const override { return -1; }
};
struct Fixed final : Greeter {
    int Level() const override { return 7; }
};

TEST(ClientServicesTest, AnInstalledServiceAnswers) {
    Game::ClientServices services;
    services.Set<Greeter>(std::make_shared<Fixed>());
    EXPECT_EQ(services.Get<Greeter>().Level(), 7);
    EXPECT_NE(services.Find<Greeter>(), nullptr);
}

TEST(ClientServicesTest, AMissingServiceIsLoggedOnceAndAnswersWithItsDefault) {
    Game::ClientServices services;
    eng::log::Capture log;
    EXPECT_EQ(services.Find<Greeter>(), nullptr);
    EXPECT_FALSE(log.HasError());
    EXPECT_EQ(services.Get<Greeter>().Level(), -1);
    EXPECT_EQ(services.Get<Greeter>().Level(), -1);
    EXPECT_EQ(log.Count(eng::log::Level::Error), 1u);
    EXPECT_TRUE(log.HasError("Greeter"));
}

TEST(ClientServicesTest, AnUnsetSeamReachedTwiceIsLoggedOnceByName) {
    eng::log::Capture log;
    Game::ClientServices::ReportUnsetSeam("Test::FirstSeam");
    Game::ClientServices::ReportUnsetSeam("Test::FirstSeam");
    Game::ClientServices::ReportUnsetSeam("Test::SecondSeam");
    EXPECT_EQ(log.Count(eng::log::Level::Error), 2u);
    EXPECT_TRUE(log.HasError("Test::FirstSeam"));
    EXPECT_TRUE(log.HasError("Test::SecondSeam"));
}

TEST(ClientServicesTest, AScopeMakesASetCurrentAndPutsTheOneBeforeBack) {
    Game::ClientServices outer;
    Game::ClientServices inner;
    outer.Set<Greeter>(std::make_shared<Fixed>());
    Game::ClientServices::Scope outerScope(outer);
    {
        Game::ClientServices::Scope innerScope(inner);
        EXPECT_EQ(&Game::ClientServices::Current(), &inner);
    }
    EXPECT_EQ(&Game::ClientServices::Current(), &outer);
    EXPECT_EQ(Game::ClientServices::Current().Get<Greeter>().Level(), 7);
}

// The tables of settable functions live with the set in use: what a test (or a run) sets ends with its set.
TEST(ClientServicesTest, TheTablesOfAFreshSetStartAtTheirDefaults) {
    Game::ClientServices outer;
    Game::ClientServices::Scope outerScope(outer);
    Game::GameControlLogin::Current().CoInitLoginChoice = nullptr;
    Game::GameStateServices::Current().LevelRow = nullptr;
    Game::ContentHooks::Current().IsAssetBundleMode = [] { return true; };
    {
        Game::ClientServices fresh;
        Game::ClientServices::Scope freshScope(fresh);
        EXPECT_TRUE(Game::GameControlLogin::Current().CoInitLoginChoice);
        EXPECT_TRUE(Game::GameStateServices::Current().LevelRow);
        EXPECT_FALSE(Game::ContentHooks::AssetBundleMode());
    }
    EXPECT_FALSE(Game::GameControlLogin::Current().CoInitLoginChoice);
    EXPECT_FALSE(Game::GameStateServices::Current().LevelRow);
    EXPECT_TRUE(Game::ContentHooks::AssetBundleMode());
}

} // namespace client_services_test
