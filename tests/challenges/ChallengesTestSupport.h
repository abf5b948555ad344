#pragma once

#include "core/ClientServices.h"
#include "net/json/JsonSerializer.h"
#include "progression/StageControl.h"
#include "support/client/DemoTables.h"

namespace challenges_test {

// Field names as JSON keys while it lives, whatever short keys an earlier test of the process left.
struct PlainKeys {
    PlainKeys() { Game::JsonSerializer::IsUseKey = false; }
    ~PlainKeys() { Game::JsonSerializer::IsUseKey = before; }
    PlainKeys(const PlainKeys&) = delete;
    PlainKeys& operator=(const PlainKeys&) = delete;
    bool before = Game::JsonSerializer::IsUseKey;
};

// The demo tables with the scene tables among them (the stage's install binds those), for the client and the
// in-process devserver alike.
inline void LoadDemoTablesWithScenes(Game::ClientServices& services) {
    Game::StageControl::Install(services);
    gc_test::LoadDemoTables();
}

} // namespace challenges_test
