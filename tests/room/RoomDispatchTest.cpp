// The battle controller's handling of room messages, on a link whose connection only records: the dispatch order
// of one message, the spawn of a peer's object, component commands and the checks of peer input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ui/FloatingUpMessage.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "net/socket/IConnection.h"
#include "rooms/NetComponent.h"
#include "rooms/NetworkControl.h"
#include "rooms/RoomBattlePolicy.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/NetPlayerInfo.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"
#include "support/client/RecordingConnection.h"

namespace room_dispatch_test {
namespace {

using gc_test::RecordingConnection;
using Json = nlohmann::ordered_json;
using Game::NetworkControl;
using Game::RoomControl;

// A networked component that writes down its snapshots and commands; a command with "Boom" throws.
class ProbeNet : public Game::NetComponent {
public:
    // What arrived, in order. The tests compare these lists whole, so an extra, missing or swapped
    // delivery shows up as well as a wrong value.
    std::vector<Json> snapshots;
    std::vector<Json> commands;
    void OnDeserialize(const Json& inData) override { snapshots.push_back(inData); }
    void OnCommand(const Json& inData) override {
        // The throw comes before the push, so a failed command leaves no record and the size of
        // the list counts the handled ones.
        if (inData.contains("Boom")) throw std::runtime_error("probe failed");
        commands.push_back(inData);
    }
    std::string_view TypeName() const override { return "ProbeNet"; }
};

// Rules that write down what the room control tells them.
class ProbePolicy : public Game::RoomBattlePolicy {
public:
    // Messages that got as far as the policy. One that carries "Master" ends up in `masters`
    // instead, so the two lists together show which way a message left the dispatch.
    std::vector<Json> messages;
    std::vector<bool> masters;
    void OnCommand(const Json& inData) override { messages.push_back(inData); }
    void OnSetRoomMaster(bool inIsMaster) override { masters.push_back(inIsMaster); }
};

// The key of an in-memory prefab. It is the one entry in the link's template list, so 0 is the
// valid "Index" of a spawn and 1 is already past the end.
constexpr const char* kProbeTemplate = "Test/ProbeNetObject";

// Plays the local member "A" with a real link and room control, wired by hand around a recording
// connection. Peers "B" and "C" exist as ids in the messages the tests feed in.
class RoomDispatchTest : public gc_test::ClientTest {
protected:
    RoomDispatchTest() {
        // The fixture is built anew for each test, while a function's static is initialised once
        // per process, so the component type is registered a single time.
        [[maybe_unused]] static const bool registered =
            eng::ComponentRegistry::Instance().Register<ProbeNet>("ProbeNet");
        // Two networked components, so that an index past the list is 2.
        eng::Resources::AddDocument(kProbeTemplate, R"({"name": "Probe", "components": [
            {"type": "NetworkControl"}, {"type": "ProbeNet"}, {"type": "ProbeNet"}]})");
        link = eng::GameObject::Create("RoomNetwork")->AddComponent<Game::RoomNetworkManager>();
        link->NetID = "A";
        link->NetObjectTemplates = {kProbeTemplate};
        auto owned = std::make_unique<RecordingConnection>();
        // The raw pointer is taken before the move, because `owned` is null afterwards. The link
        // holds the connection from then on and the fixture merely looks at it.
        connection = owned.get();
        link->SetConnection(std::move(owned));
        control = link->gameObject().AddComponent<RoomControl>();
        link->RoomControl.Reset(control);
        control->Connection = connection;
        connection->SetContext(control);
        control->NetPlayerInfoMap = std::make_shared<std::map<std::string, std::shared_ptr<Game::NetPlayerInfo>>>();
        // Without a policy the control drops messages, so this has to be in place before a test
        // receives anything.
        policy = std::make_shared<ProbePolicy>();
        control->BattlePolicy = policy;
    }
    // Takes back what outlives one test: the template in the resources and the manager instance.
    // This body runs before the base destructor, so the engine can still take the closing step.
    ~RoomDispatchTest() override {
        eng::Resources::RemoveMemoryAsset(kProbeTemplate);
        Game::RoomNetworkManager::DestoryInstance();
        Step();
    }

    // Hands the message straight to the handler, with no socket between, so a test can check the
    // outcome as soon as this returns. Checks that depend on destroyed objects take a `Step()`
    // first.
    void Receive(const Json& message) { control->OnDataReceive(*connection, message); }
    // A peer's object announced with the given snapshots.
    NetworkControl* Announce(const std::string& id, const std::string& owner, Json serial = Json::array()) {
        // Sent with "Index" 0, the probe template. With the default empty "Serial" neither probe
        // gets a snapshot.
        Receive(Json{{"SpawnID", id}, {"Index", 0}, {"NID", owner}, {"Serial", std::move(serial)}});
        return Object(id);
    }
    // An id missing from the map gives null, so the tests use this to prove absence too.
    NetworkControl* Object(const std::string& id) const {
        const auto found = control->NetworkControlMap.find(id);
        return found == control->NetworkControlMap.end() ? nullptr : found->second.Get();
    }
    // `index` counts the networked components, not the template's whole component list: 0 is the
    // first ProbeNet although NetworkControl stands before it. An index past the list throws from
    // `at`.
    static ProbeNet* Probe(NetworkControl* net, int index) {
        return net ? dynamic_cast<ProbeNet*>(net->NetComponents.at(static_cast<std::size_t>(index)).Get()) : nullptr;
    }
    static std::size_t Toasts() { return eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>().size(); }

    Game::RoomNetworkManager* link = nullptr;
    RoomControl* control = nullptr;
    RecordingConnection* connection = nullptr;
    std::shared_ptr<ProbePolicy> policy;
};

// An element of "Serial" belongs to the component at the same position. In the second spawn "text"
// is skipped but keeps place 0, so {"k": 2} still goes to component 1, and {"extra": 1} at place 2
// finds no component.
TEST_F(RoomDispatchTest, APeersSpawnBuildsItsObjectFeedsTheSnapshotsInOrderAndSkipsNonObjects) {
    // Fewer elements than components, then a non-object first element.
    NetworkControl* net = Announce("B_1", "B", Json::array({Json{{"k", 1}}}));
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->NetID, "B");
    EXPECT_FALSE(net->IsServer);
    ASSERT_EQ(net->NetComponents.size(), 2u);
    EXPECT_EQ(Probe(net, 0)->ComponentIndex, 0);
    EXPECT_EQ(Probe(net, 1)->ComponentIndex, 1);
    EXPECT_EQ(Probe(net, 0)->snapshots, (std::vector<Json>{Json{{"k", 1}}}));
    EXPECT_TRUE(Probe(net, 1)->snapshots.empty());

    NetworkControl* other = Announce("B_2", "B", Json::array({"text", Json{{"k", 2}}, Json{{"extra", 1}}}));
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(Probe(other, 0)->snapshots.empty());
    EXPECT_EQ(Probe(other, 1)->snapshots, (std::vector<Json>{Json{{"k", 2}}}));
}

TEST_F(RoomDispatchTest, OneMessageTakesOneBranchThenTheMasterTestOrThePolicy) {
    NetworkControl* first = Announce("B_1", "B");
    NetworkControl* second = Announce("B_2", "B");
    ASSERT_TRUE(first && second);
    // The two announcements above reached the policy as well; clearing them lets the counts below
    // start from zero.
    policy->messages.clear();
    // A destroy message goes no further than the destroy: not a command for B_2, not a leave of B.
    Receive(Json{{"DestoryID", "B_1"}, {"CI", 0}, {"ID", "B_2"}, {"DisNetID", "B"}});
    // Checked without a step: the map entry is gone as soon as the destroy message is handled.
    EXPECT_EQ(Object("B_1"), nullptr);
    EXPECT_NE(Object("B_2"), nullptr) << "the leave of B was not handled";
    EXPECT_TRUE(Probe(second, 0)->commands.empty());
    ASSERT_EQ(policy->messages.size(), 1u) << "the destroy message still reaches the policy";
    // ... and the master test, which keeps it from the policy.
    Receive(Json{{"DestoryID", "nothing"}, {"Master", "A"}});
    // The flag follows from comparing the "Master" id with the link's own NetID, which is "A"
    // here.
    EXPECT_TRUE(control->IsRoomMaster);
    EXPECT_EQ(policy->masters, std::vector<bool>{true});
    EXPECT_EQ(policy->messages.size(), 1u);

    // A spawn that also carries a command header is only a spawn.
    NetworkControl* third = nullptr;
    Receive(Json{{"SpawnID", "B_3"}, {"Index", "0"}, {"NID", "B"}, {"CI", 0}, {"ID", "B_2"}});
    third = Object("B_3");
    EXPECT_NE(third, nullptr) << "the index reads as decimal text too";
    EXPECT_TRUE(Probe(second, 0)->commands.empty());
    EXPECT_EQ(policy->messages.size(), 2u);

    // A command reaches the component of its index, and the policy after it.
    Receive(Json{{"CI", 1}, {"ID", "B_2"}, {"x", 1}});
    ASSERT_EQ(Probe(second, 1)->commands.size(), 1u);
    EXPECT_TRUE(Probe(second, 0)->commands.empty());
    EXPECT_EQ(policy->messages.size(), 3u);

    // Another member's master clears the flag.
    Receive(Json{{"Master", "C"}});
    EXPECT_FALSE(control->IsRoomMaster);
    EXPECT_EQ(policy->masters, (std::vector<bool>{true, false}));
    EXPECT_EQ(policy->messages.size(), 3u);
}

TEST_F(RoomDispatchTest, ARepeatedSpawnIdChangesNothing) {
    NetworkControl* net = Announce("B_1", "B", Json::array({Json{{"k", 1}}}));
    ASSERT_NE(net, nullptr);
    Announce("B_1", "C", Json::array({Json{{"k", 2}}}));
    Step();
    // The same pointer means the first object was kept, not replaced by an equal one.
    EXPECT_EQ(Object("B_1"), net);
    EXPECT_EQ(net->NetID, "B");
    EXPECT_EQ(Probe(net, 0)->snapshots.size(), 1u);
    EXPECT_EQ(control->NetworkControlMap.size(), 1u);
    // Counts objects in the engine, not map entries, so a second object built but never put in the
    // map would be caught.
    EXPECT_EQ(eng::Engine::Current().FindObjectsOfType<NetworkControl>().size(), 1u);
}

TEST_F(RoomDispatchTest, PeerIndexesOutsideTheirListsAreLoggedAndDroppedAnUnknownObjectIsSilent) {
    NetworkControl* net = Announce("B_1", "B");
    ASSERT_NE(net, nullptr);
    struct Case {
        const char* name;
        Json message;
        bool logged;
    };
    // Some values would pass a careless reading: 4294967296 is 2^32 and becomes 0 when cut to 32
    // bits, a valid component, and "0x" starts with a digit that reads as 0, a valid template.
    const Case cases[] = {
        {"a component index past the list", Json{{"CI", 2}, {"ID", "B_1"}}, true},
        {"a negative component index", Json{{"CI", -1}, {"ID", "B_1"}}, true},
        {"a component index beyond 32 bits", Json{{"CI", 4294967296LL}, {"ID", "B_1"}}, true},
        {"an unreadable component index", Json{{"CI", "one"}, {"ID", "B_1"}}, true},
        {"an unknown object", Json{{"CI", 0}, {"ID", "Z_9"}}, false},
        {"a template index past the list", Json{{"SpawnID", "B_7"}, {"Index", 1}, {"NID", "B"}}, true},
        {"a negative template index", Json{{"SpawnID", "B_7"}, {"Index", -1}, {"NID", "B"}}, true},
        {"an unreadable template index", Json{{"SpawnID", "B_7"}, {"Index", "0x"}, {"NID", "B"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture per case, so an error logged by one case cannot satisfy the next.
        eng::log::Capture log;
        Receive(c.message);
        EXPECT_EQ(log.HasError(), c.logged);
        EXPECT_TRUE(Probe(net, 0)->commands.empty());
        EXPECT_TRUE(Probe(net, 1)->commands.empty());
        EXPECT_EQ(Object("B_7"), nullptr);
        EXPECT_EQ(control->NetworkControlMap.size(), 1u);
    }
    // The policy still heard every one of them; the next good command is handled.
    EXPECT_EQ(policy->messages.size(), std::size(cases) + 1);
    Receive(Json{{"CI", 0}, {"ID", "B_1"}});
    EXPECT_EQ(Probe(net, 0)->commands.size(), 1u);
}

TEST_F(RoomDispatchTest, AFailingMessageIsLoggedAndTheNextOneIsHandled) {
    NetworkControl* net = Announce("B_1", "B");
    ASSERT_NE(net, nullptr);
    eng::log::Capture log;
    Receive(Json{{"CI", 0}, {"ID", "B_1"}, {"Boom", 1}});
    // Finding the exception's own text shows that the throw was caught inside the dispatch and
    // reported with its cause.
    EXPECT_TRUE(log.HasError("probe failed"));
    Receive(Json{{"CI", 0}, {"ID", "B_1"}});
    EXPECT_EQ(Probe(net, 0)->commands.size(), 1u);
}

TEST_F(RoomDispatchTest, MessagesBeforeThePolicyAreDroppedUnlogged) {
    control->BattlePolicy.reset();
    eng::log::Capture log;
    // Index 5 is past the one-template list and would be logged if it were looked at. Silence
    // therefore shows that the message is dropped before its fields are checked.
    Receive(Json{{"SpawnID", "B_1"}, {"Index", 5}, {"NID", "B"}});
    Receive(Json{{"Master", "A"}});
    EXPECT_EQ(log.Count(eng::log::Level::Error), 0u);
    EXPECT_EQ(log.Count(eng::log::Level::Warning), 0u);
    EXPECT_TRUE(control->NetworkControlMap.empty());
    EXPECT_FALSE(control->IsRoomMaster);
}

TEST_F(RoomDispatchTest, AMemberLeavingTakesItsDestroyByServerObjectsAndToastsOnlyForAMember) {
    NetworkControl* b1 = Announce("B_1", "B");
    NetworkControl* b2 = Announce("B_2", "B");
    NetworkControl* c1 = Announce("C_1", "C");
    ASSERT_TRUE(b1 && b2 && c1);
    // A monster bound from B's announcement stays when B goes.
    b2->IsDestroyByServer = false;
    Receive(Json{{"DisNetID", "B"}});
    Step();
    EXPECT_EQ(Object("B_1"), nullptr);
    EXPECT_EQ(Object("B_2"), b2);
    EXPECT_EQ(Object("C_1"), c1);
    // The fixture's member map starts empty, so B's objects can go without a toast; C gets an
    // entry below and does raise one.
    EXPECT_EQ(Toasts(), 0u) << "B has no member entry";

    auto member = std::make_shared<Game::NetPlayerInfo>();
    member->Name = "Cleo";
    (*control->NetPlayerInfoMap)["C"] = member;
    Receive(Json{{"DisNetID", "C"}});
    Step();
    EXPECT_EQ(Object("C_1"), nullptr);
    EXPECT_EQ(Toasts(), 1u);
}

TEST_F(RoomDispatchTest, OwnObjectsGetTheNextIdsAndAnOwnedObjectTellsTheRoomWhenItGoes) {
    NetworkControl* first = control->Spawn(0);
    NetworkControl* second = control->Spawn(0);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->NetObjectID, "A_1");
    EXPECT_EQ(second->NetObjectID, "A_2");
    EXPECT_TRUE(first->IsServer);
    // Index 1 is past the one-template list.
    EXPECT_EQ(control->Spawn(1), nullptr);
    EXPECT_EQ(control->NetGenID, 2) << "a refused spawn uses no id";

    control->SerializeToServer(*first);
    ASSERT_FALSE(connection->sent.empty());
    const Json& spawn = connection->sent.back();
    EXPECT_EQ(spawn.at("SpawnID"), "A_1");
    EXPECT_EQ(spawn.at("Index"), 0);
    EXPECT_EQ(spawn.at("NID"), "A");
    // One element per networked component, even an empty one, because the receiver matches
    // snapshots to components by position.
    EXPECT_EQ(spawn.at("Serial"), Json::array({Json::object(), Json::object()}));

    NetworkControl* peer = Announce("B_1", "B");
    ASSERT_NE(peer, nullptr);
    // Ends the use of `spawn`, which refers into this list.
    connection->sent.clear();
    eng::Destroy(&first->gameObject());
    eng::Destroy(&peer->gameObject());
    Step();
    // Both objects are destroyed, but just A_1 was spawned here and has `IsServer` set; B_1 came
    // from a peer and goes silently.
    EXPECT_EQ(connection->Sent("DestoryID"), (std::vector<Json>{Json{{"DestoryID", "A_1"}}}))
        << "only the owner tells the room";
    EXPECT_EQ(control->NetworkControlMap.size(), 1u);
    EXPECT_EQ(Object("A_2"), second);
}

} // namespace
} // namespace room_dispatch_test
