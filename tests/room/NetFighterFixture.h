#pragma once

// A battle stage and a room link whose connection only records, with the shipped status table: the fixture of the
// networked fighter tests.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/FighterFixture.h"
#include "combat/data/StatusStaticData.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/FileUtil.h"
#include "net/json/JsonSerializer.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetMoveCharacter.h"
#include "rooms/NetworkControl.h"
#include "rooms/RoomBattlePolicy.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/NetCharacterInfo.h"
#include "stage/BattleStageControl.h"
#include "support/SourceDir.h"
#include "support/client/RecordingConnection.h"

namespace net_fighter_test {

using gc_test::RecordingConnection;
using Json = nlohmann::ordered_json;
using Game::CharacterControl;
using Game::GNetCharacter;
using Game::GNetMoveCharacter;
using Game::NetworkControl;

class NetFighterTest : public combat_test::FighterTest {
protected:
    NetFighterTest() {
        stage = MakeStage();
        link = eng::GameObject::Create("RoomNetwork")->AddComponent<Game::RoomNetworkManager>();
        link->NetID = "A";
        auto owned = std::make_unique<RecordingConnection>();
        connection = owned.get();
        link->SetConnection(std::move(owned));
        control = link->gameObject().AddComponent<Game::RoomControl>();
        link->RoomControl.Reset(control);
        control->Connection = connection;
        control->BattlePolicy = std::make_shared<Game::RoomBattlePolicy>();
        // The shipped status table: the room's start status is one of its rows.
        Game::StatusStaticData::InitStaticData(
            eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/StaticData/STATUS.txt").string())
                .value_or(std::string()),
            true);
    }
    ~NetFighterTest() override {
        Game::RoomNetworkManager::DestoryInstance();
        Step();
    }
    // Every test starts with an empty key table; the shipped one gives the fighter data its key.
    void SetUp() override { Game::JsonSerializer::ReadMatchString("Data,da\n"); }

    std::vector<Json> Sent(const std::string& key) const { return connection->Sent(key); }
    // A fighter object of the template, bound to the fighter as a peer's (not owned) or as this client's.
    GNetCharacter* Bind(CharacterControl* fighter, bool owned, bool monster, const std::string& id = "B_1") {
        const auto source = eng::Resources::LoadTemplate("GNet/NetFighter");
        EXPECT_NE(source, nullptr);
        auto* net = eng::Instantiate(*source)->GetComponent<NetworkControl>();
        net->NetObjectID = id;
        net->Init();
        net->IsServer = owned;
        control->NetworkControlMap[id].Reset(net);
        auto* character = net->gameObject().GetComponent<GNetCharacter>();
        character->Info->IsMonster = monster;
        if (fighter) character->InitCharacterControl(fighter);
        return character;
    }
    static GNetMoveCharacter* Move(GNetCharacter* character) { return character->NetMoveCharacter.Get(); }
    void Receive(const Json& message) { control->OnDataReceive(*connection, message); }
    // Frames of 1/30 s.
    void Run(float seconds, const std::function<void()>& eachFrame = {}) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5f); ++i) {
            if (eachFrame) eachFrame();
            Step(1, 1.0f / 30);
        }
    }

    Game::BattleStageControl* stage = nullptr;
    Game::RoomNetworkManager* link = nullptr;
    Game::RoomControl* control = nullptr;
    RecordingConnection* connection = nullptr;
};

} // namespace net_fighter_test
