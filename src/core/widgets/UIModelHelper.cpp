/*
 * Looks the helper up on demand and remembers it in a function-local static Ref. Once that Ref
 * reads null, the next call searches or creates again; a missing engine leaves it untouched.
 */
#include "core/widgets/UIModelHelper.h"

#include "core/EngineHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace Game {

UIModelHelper* UIModelHelper::Instance() {
    static eng::Ref<UIModelHelper> remembered;
    if (UIModelHelper* known = remembered.Get()) return known;
    eng::Engine* engine = eng::Engine::TryCurrent();
    if (!engine) return nullptr;
    UIModelHelper* found = engine->FindObjectOfType<UIModelHelper>(true);
    if (!found) found = EngineHelper::CreateObject<UIModelHelper>(false, "UIModelHelper");
    remembered.Reset(found);
    return found;
}

} // namespace Game
