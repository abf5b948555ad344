#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/ContentServices.h"
#include "content/StaticDataRegistry.h"
#include "core/ClientServices.h"

namespace gc_test {

// Package mode, preload and web root as the test sets them.
class FakeContentMode final : public Game::ContentMode {
public:
    bool assetBundleMode = false;
    bool preLoad = false;
    std::string webRoot;

    bool AssetBundleMode() const override { return assetBundleMode; }
    bool PreLoad() const override { return preLoad; }
    std::string WebRoot() const override { return webRoot; }

    // A fresh fake installed on the current client services' content services.
    static std::shared_ptr<FakeContentMode> Install() {
        auto fake = std::make_shared<FakeContentMode>();
        Game::ContentServices::Current().SetMode(fake);
        return fake;
    }
};

// Routines on the test's component (null: the content host object), timers that answer 0, and the fatal
// conditions recorded.
class FakeContentRuntime final : public Game::ContentRuntime {
public:
    eng::Component* routineHost = nullptr;
    std::vector<std::string> fatalKeys;

    eng::Component* RoutineHost() override { return routineHost; }
    void StartTimer(const std::string&) override {}
    double EndTimer(const std::string&) override { return 0; }
    void OnFatal(const std::string& messageKey) override { fatalKeys.push_back(messageKey); }

    // A fresh fake installed on the current client services' content services.
    static std::shared_ptr<FakeContentRuntime> Install() {
        auto fake = std::make_shared<FakeContentRuntime>();
        Game::ContentServices::Current().SetRuntime(fake);
        return fake;
    }
};

// The test's own design tables in place of the client's, on the current client services' content services: the
// table loader reads only these until the set ends.
inline std::shared_ptr<const Game::StaticDataRegistry> InstallTables(Game::StaticDataRegistry::Entries entries) {
    auto tables = std::make_shared<Game::StaticDataRegistry>(std::move(entries));
    Game::ContentServices::Current().SetTables(tables);
    return tables;
}

} // namespace gc_test
