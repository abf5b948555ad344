#include "core/ui/FloatingUpMessage.h"

#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyBarView.h"
#include "core/ui/ToastClip.h"
#include "core/ui/UiAssetLoader.h"
#include "core/ui/UiRoutineHost.h"
#include "engine/core/Engine.h"

namespace Game {

namespace {

eng::Routine CoShowMessage(std::string message, bool toLobbyBar, float delay) {
    if (delay > 0) co_yield eng::WaitSeconds{delay};
    eng::GameObject* parent = nullptr;
    if (toLobbyBar) parent = ClientServices::Current().Get<LobbyBarView>().Bar();
    if (!parent) {
        if (CanvasControl* top = CanvasControl::TopCanva()) parent = &top->gameObject();
    }
    eng::GameObject* object = UiAssetLoader::InstantiateUnder(FloatingUpMessage::Name, parent);
    if (!object) co_return;
    if (auto* toast = object->GetComponent<FloatingUpMessage>(); toast && toast->Message)
        toast->Message->text = message;
}

} // namespace

void FloatingUpMessage::OnAwake() {
    ToastClip::Play(gameObject(), "Rise", RiseSeconds, "OnClose");
}

bool FloatingUpMessage::OnMessage(std::string_view name, const eng::MessageArg& /*arg*/) {
    if (name != "OnClose") return false;
    OnClose();
    return true;
}

void FloatingUpMessage::ShowMessage(const std::string& inMessage, bool SetParentLobbyBar, float inDelayTime) {
    UiRoutineHost::Start(CoShowMessage(inMessage, SetParentLobbyBar, inDelayTime));
}

void FloatingUpMessage::OnClose() {
    eng::Destroy(&gameObject());
}

ENG_RECORD_DEFINE(FloatingUpMessage, ENG_FIELD(Message), ENG_FIELD(RiseSeconds))

} // namespace Game
