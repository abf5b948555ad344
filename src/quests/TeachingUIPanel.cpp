#include "quests/TeachingUIPanel.h"

#include "engine/core/Ref.h"

namespace Game {

namespace {
eng::Ref<TeachingUIPanel>& Current() {
    static eng::Ref<TeachingUIPanel> current;
    return current;
}
} // namespace

TeachingUIPanel* TeachingUIPanel::Instance() {
    return Current().Get();
}

void TeachingUIPanel::OnAwake() {
    Current().Reset(this);
}

void TeachingUIPanel::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

ENG_RECORD_DEFINE(TeachingUIPanel, ENG_FIELD(PetDilaog))

} // namespace Game
