#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "rooms/ILobbyControlContext.h"

namespace Game {

class SceneStaticData;

// The solo room match of the boss pages (abyss, world boss): destroy any room link left over, ask the game server
// for a room server, connect with the page's lobby context, create a room of the scene without automatic matching
// and start it once the link is in it. Any failure before the start (no account model, the server request, the
// connection, a lost link) runs `inOnDisconnect`, which ends the match with RoomDisconnect. It runs as a routine
// of the page `inOwner`; answers that come once the page is gone do nothing.
eng::Routine SoloRoomMatch(eng::Ref<eng::Component> inOwner, std::string inSceneID,
                           std::shared_ptr<GNET::ILobbyControlContext> inContext, std::function<void()> inOnDisconnect);
// The boss pages' start of a fight: the scene's entry checks (their own boxes when they fail), the team selection
// before the fight and, once the player confirms while the page `inOwner` lives, one step back in the lobby history
// and `inStartMatch`.
void EnterSoloRoomFight(eng::Ref<eng::Component> inOwner, std::shared_ptr<SceneStaticData> inScene,
                        std::function<void()> inStartMatch);
// The end of a failed match: the connecting overlay hidden, the "UI_Room_Disconnect" box, and the lobby control's
// disconnect callback cleared. The page stops its own routines.
void ShowRoomDisconnect();

// A page as the room link's lobby context: its lobby control lives in the page's LobbyControl field and every
// lobby event is left to the room flow (the match polls instead).
template <class Page> class PageLobbyContext final : public GNET::QuietLobbyControlContext {
public:
    explicit PageLobbyContext(eng::Ref<Page> inPage) : page_(std::move(inPage)) {}
    GNET::LobbyControl* GetLobbyControl() const override {
        const Page* page = page_.Get();
        return page ? page->LobbyControl : nullptr;
    }
    void SetLobbyControl(GNET::LobbyControl* inControl) override {
        if (Page* page = page_.Get()) page->LobbyControl = inControl;
    }

private:
    eng::Ref<Page> page_;
};

} // namespace Game
