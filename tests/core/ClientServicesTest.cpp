#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "content/ContentServices.h"
#include "core/ClientServices.h"
#include "engine/base/Log.h"
#include "support/client/FakeContentServices.h"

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

struct Other final : Greeter {
    int Level() const override { return 3; }
};

// Find keeps its last answer per service type; a replaced service, another set, or a new set made where an old
// one was must each answer for themselves.
TEST(ClientServicesTest, ALookUpFollowsReplacedServicesAndOtherSets) {
    Game::ClientServices first;
    EXPECT_EQ(first.Find<Greeter>(), nullptr);
    first.Set<Greeter>(std::make_shared<Fixed>());
    EXPECT_EQ(first.Get<Greeter>().Level(), 7) << "a service set after a miss";
    first.Set<Greeter>(std::make_shared<Other>());
    EXPECT_EQ(first.Get<Greeter>().Level(), 3) << "a replaced service";

    Game::ClientServices second;
    EXPECT_EQ(second.Find<Greeter>(), nullptr) << "another set without it";
    EXPECT_EQ(first.Get<Greeter>().Level(), 3);

    for (int round = 0; round < 3; ++round) {
        auto made = std::make_unique<Game::ClientServices>();
        made->Set<Greeter>(std::make_shared<Fixed>());
        EXPECT_EQ(made->Get<Greeter>().Level(), 7);
        made.reset();
        // Often made at the address just freed.
        auto fresh = std::make_unique<Game::ClientServices>();
        EXPECT_EQ(fresh->Find<Greeter>(), nullptr) << "a new set does not answer with a freed one's service";
    }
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

TEST(ClientServicesTest, AContentServiceAClientSetReachesUnsetIsLoggedOnceByName) {
    Game::ClientServices services;
    eng::log::Capture log;
    Game::ContentServices::Of(services).Mode();
    Game::ContentServices::Of(services).Mode();
    EXPECT_EQ(log.Count(eng::log::Level::Error), 1u);
    EXPECT_TRUE(log.HasError("ContentMode"));
    // The build tools' content services answer with the defaults and log nothing.
    Game::ContentServices tools;
    tools.Mode();
    tools.Runtime();
    EXPECT_EQ(log.Count(eng::log::Level::Error), 1u);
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

// The tables of settable functions and the content services live with the set in use: what a test (or a run) sets
// ends with its set.
struct Tally {
    int count = 0;
};
Tally& CurrentTally() {
    return Game::ClientServices::Current().Own<Tally>([] { return Tally{}; });
}

TEST(ClientServicesTest, TheTablesOfAFreshSetStartAtTheirDefaults) {
    Game::ClientServices outer;
    Game::ClientServices::Scope outerScope(outer);
    CurrentTally().count = 3;
    gc_test::FakeContentMode::Install()->assetBundleMode = true;
    {
        Game::ClientServices fresh;
        Game::ClientServices::Scope freshScope(fresh);
        EXPECT_EQ(CurrentTally().count, 0);
        EXPECT_FALSE(Game::ContentServices::Current().Mode().AssetBundleMode());
    }
    EXPECT_EQ(CurrentTally().count, 3);
    EXPECT_TRUE(Game::ContentServices::Current().Mode().AssetBundleMode());
}

// Without a current set (as in the build tools) the loaders read the process-wide content services, and what is
// installed through the set in use then is what they read.
TEST(ClientServicesTest, WithoutACurrentSetTheContentServicesAreTheProcessWideOnes) {
    ASSERT_TRUE(Game::ClientServices::Current().IsProcessWide());
    ASSERT_EQ(&Game::ContentServices::Of(Game::ClientServices::Current()), &Game::ContentServices::Current());
    EXPECT_FALSE(Game::ContentServices::Current().Mode().AssetBundleMode());
    auto mode = gc_test::FakeContentMode::Install();
    mode->assetBundleMode = true;
    EXPECT_TRUE(Game::ContentServices::Current().Mode().AssetBundleMode());
    EXPECT_TRUE(Game::ContentServices::Current().Has(Game::ContentMode::ServiceName));
    Game::ContentServices::Current().SetMode(nullptr);
    EXPECT_FALSE(Game::ContentServices::Current().Mode().AssetBundleMode());
    EXPECT_FALSE(Game::ContentServices::Current().Has(Game::ContentMode::ServiceName)) << "a default is not installed";
}

} // namespace client_services_test
