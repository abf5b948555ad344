#include "core/ui/FloatingUpMessage_Fast.h"

#include "core/RunState.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ToastClip.h"
#include "core/ui/UiAssetLoader.h"
#include "core/ui/UiRoutineHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Game {

std::vector<std::string> FloatingUpMessage_Fast::StackMessageList;
double FloatingUpMessage_Fast::NextShowTime = 0;

namespace {

// The queued messages and the next showing time belong to the run: a new run (RunState) starts with none queued.
[[maybe_unused]] const bool kFastMessagesEndWithTheRun =
    RunState::AtNewRun(&FloatingUpMessage_Fast::StackMessageList, [] {
        FloatingUpMessage_Fast::StackMessageList.clear();
        FloatingUpMessage_Fast::NextShowTime = 0;
    });

// Owns the list entry of a queued message until a toast takes it over; a routine that ends without making its
// toast (stopped, or the template is missing) gives the entry back.
struct PendingEntry {
    bool handedOver = false;
    PendingEntry() = default;
    PendingEntry(const PendingEntry&) = delete;
    PendingEntry& operator=(const PendingEntry&) = delete;
    ~PendingEntry() {
        if (!handedOver) FloatingUpMessage_Fast::RemoveOldest();
    }
};

eng::Routine CoShow(std::string message, double delay) {
    PendingEntry entry;
    if (delay > 0) {
        co_yield eng::WaitSeconds{static_cast<float>(delay)};
    } else {
        co_yield nullptr;
    }
    CanvasControl* main = CanvasControl::Instance();
    eng::GameObject* object =
        UiAssetLoader::InstantiateUnder(FloatingUpMessage_Fast::Name, main ? &main->gameObject() : nullptr);
    if (!object) co_return;
    auto* toast = object->GetComponent<FloatingUpMessage_Fast>();
    if (!toast) {
        object->SetActive(false);
        eng::Destroy(object);
        co_return;
    }
    entry.handedOver = true;
    if (toast->Message) toast->Message->text = message;
}

} // namespace

void FloatingUpMessage_Fast::RemoveOldest() {
    if (!StackMessageList.empty()) StackMessageList.erase(StackMessageList.begin());
}

void FloatingUpMessage_Fast::Show(const std::string& inMsg) {
    StackMessageList.push_back(inMsg);
    const double now = eng::Time::time();
    double delay = 0;
    if (StackMessageList.size() == 1) {
        NextShowTime = now + WaittiingTime;
    } else {
        delay = (NextShowTime - now) + WaittiingTime * static_cast<double>(StackMessageList.size() - 2);
    }
    UiRoutineHost::Start(CoShow(inMsg, delay));
}

void FloatingUpMessage_Fast::OnAwake() {
    ToastClip::Play(gameObject(), "Rise", RiseSeconds, "OnClose");
}

bool FloatingUpMessage_Fast::OnMessage(std::string_view name, const eng::MessageArg& /*arg*/) {
    if (name != "OnClose") return false;
    OnClose();
    return true;
}

void FloatingUpMessage_Fast::OnClose() {
    if (!entryRemoved_) {
        entryRemoved_ = true;
        RemoveOldest();
    }
    eng::Destroy(&gameObject());
}

void FloatingUpMessage_Fast::OnDestroy() {
    if (!entryRemoved_) {
        entryRemoved_ = true;
        RemoveOldest();
    }
}

ENG_RECORD_DEFINE(FloatingUpMessage_Fast, ENG_FIELD(Message), ENG_FIELD(RiseSeconds))

} // namespace Game
