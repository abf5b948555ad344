#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The splash scene's controller: once the pre-login step has finished, shows the build's splash pages one after
// the other for their times (disabled pages are skipped), then loads nextSceneName. Any key or touch on a page
// loads the next scene at once. Page times are counted down in place.
class SplashSceneManager final : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> splashList;
    std::vector<float> splashTimeList;
    // 1 marks a page to skip (a missing entry is 0).
    std::vector<std::uint8_t> splashDisabledList;
    bool isInactiveLastSplash = false;
    std::string nextSceneName;
    // The page showing; -1 before the first page and after the last.
    int PageIndex = -1;
    // Set once the pre-login step has finished; pages count down only then.
    bool SDKInit = false;

    std::string_view TypeName() const override { return "SplashSceneManager"; }
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // PageIndex -1 and the next scene.
    void Skip();
    // Sets PageIndex; a negative index loads the next scene.
    void SetIndex(int index);
    // Advances past every disabled page; past the last page, PageIndex -1 and the next scene.
    void Next();

private:
    eng::Routine CoStart();
    void LoadNextScene();
    void ShowPage(int index, bool visible);
    bool IsDisabled(int index) const;

    bool started_ = false;
    bool loading_ = false;
};
ENG_RECORD_DECLARE(SplashSceneManager)
ENG_REGISTER_COMPONENT(SplashSceneManager)

} // namespace Game
