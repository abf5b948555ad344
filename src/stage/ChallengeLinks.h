#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "rooms/ILobbyControlContext.h"

namespace eng {
class Component;
}

namespace Game {

class AccountData;
class AccountManager;
class BattleStageControl;
class ILevelDesignPolicy;
class KingResult;
class LevelDesignControl;
class PVEBattlePolicy;
class PVEResult;
class PVP1V1Result;
class PVPBattlePolicy;
class SceneStaticData;
class WorldBossData;

// What a battle of the challenge modes tells and asks the challenges folder: the co-operative, abyss, king and
// one-against-one ends with their result screens, the one-against-one start panel, the member's place in a
// co-operative room, the world boss of the level being played, the friends' helpers offered, the expedition's
// rules and the screen context of a co-operative room joined from a lobby flow. The battle declares it; challenges
// installs its managers' and screens' answer. A client service (ClientServices). Main thread only.
class ChallengeLinks {
public:
    static constexpr std::string_view ServiceName = "ChallengeLinks";
    class Default;

    virtual ~ChallengeLinks() = default;

    // ---- asked ----
    // The world boss held for the level being played; none when no boss reply is held or the scene is not its.
    virtual std::shared_ptr<WorldBossData> WorldBossOf(const SceneStaticData* playing, AccountManager* account) = 0;
    // A component that is the outcome policy of its level design.
    struct Attached {
        eng::Component* Owner = nullptr;
        ILevelDesignPolicy* Policy = nullptr;
    };
    // Adds the expedition's rules to the level design's object and answers them; none when there are none.
    virtual Attached AttachExpedition(LevelDesignControl& design) = 0;
    // The account of the friend whose offered helper is the role with that id; none when no friend offers it (an
    // empty id is never offered).
    virtual std::shared_ptr<AccountData> HelperAccountOf(const std::string& roleId) = 0;
    // A new screen context for a co-operative room that a lobby flow joins or creates without one of its own (the
    // room box opened when the room is entered, the lost link and refused join reported).
    virtual std::shared_ptr<GNET::ILobbyControlContext> NewRoomContext() = 0;

    // ---- told ----
    // The local member's place among the co-operative room's sorted member ids (-1: not among them).
    virtual void SetCoopMemberIndex(int index) = 0;
    // A won co-operative fight of that battle (none: no battle stage): its result screen; onClose runs when it is
    // closed.
    virtual void ShowCoopResult(BattleStageControl* battle, const PVEBattlePolicy& policy,
                                std::function<void()> onClose) = 0;
    // An abyss fight's end in that battle (none: no battle stage): its record is kept and its result screen opens;
    // back runs when it is closed.
    virtual void ShowAbyssResult(BattleStageControl* battle, AccountManager* account,
                                 const std::shared_ptr<PVEResult>& result, std::function<void()> back) = 0;
    // The king fight's result arrived, its scores changed, and it ended (the result screen; onClose when closed).
    virtual void OnKingResult(const std::shared_ptr<KingResult>& result) = 0;
    virtual void OnScoresChanged() = 0;
    virtual void ShowKingResult(const PVPBattlePolicy& policy, std::function<void()> onClose) = 0;
    // A one-against-one fight's result screen; onClose runs when it is closed.
    virtual void ShowOneOnOneResult(const std::shared_ptr<PVP1V1Result>& result, std::function<void()> onClose) = 0;
    // The one-against-one start panel's steps: made and kept hidden while the room loads, shown at the game start,
    // closing (its animation) at the fight start, hidden after it and at the fight's end.
    enum class OneOnOneStart { Load, Show, Close, Hide };
    virtual void SetOneOnOneStart(OneOnOneStart step) = 0;
};

// No challenges: no world boss, no helpers offered, no expedition rules, no screens; a room context that leaves every
// lobby event alone.
class ChallengeLinks::Default final : public ChallengeLinks {
public:
    std::shared_ptr<WorldBossData> WorldBossOf(const SceneStaticData*, AccountManager*) override { return nullptr; }
    Attached AttachExpedition(LevelDesignControl&) override { return {}; }
    std::shared_ptr<AccountData> HelperAccountOf(const std::string&) override { return nullptr; }
    std::shared_ptr<GNET::ILobbyControlContext> NewRoomContext() override {
        return std::make_shared<GNET::QuietLobbyControlContext>();
    }
    void SetCoopMemberIndex(int) override {}
    void ShowCoopResult(BattleStageControl*, const PVEBattlePolicy&, std::function<void()>) override {}
    void ShowAbyssResult(BattleStageControl*, AccountManager*, const std::shared_ptr<PVEResult>&,
                         std::function<void()>) override {}
    void OnKingResult(const std::shared_ptr<KingResult>&) override {}
    void OnScoresChanged() override {}
    void ShowKingResult(const PVPBattlePolicy&, std::function<void()>) override {}
    void ShowOneOnOneResult(const std::shared_ptr<PVP1V1Result>&, std::function<void()>) override {}
    void SetOneOnOneStart(OneOnOneStart) override {}
};

} // namespace Game
