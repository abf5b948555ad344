/*
 * Waits for the pre-login step, then shows the splash pages in turn and loads the next scene.
 * PageIndex and SDKInit steer it: CoStart sets SDKInit and picks the first page, and Update counts
 * down only while SDKInit is set and PageIndex is not negative. Next, Skip, a negative SetIndex
 * and player input all leave through LoadNextScene, where a flag lets only the first call load.
 */
#include "core/client/SplashSceneManager.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "core/client/PreLoginControl.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Game {

void SplashSceneManager::Awake() {
    for (int i = 0; i < static_cast<int>(splashList.size()); ++i)
        ShowPage(i, false);
}

void SplashSceneManager::OnEnable() {
    // Enabling the object again must not start a second pre-login routine.
    if (started_) return;
    started_ = true;
    StartCoroutine(CoStart());
}

eng::Routine SplashSceneManager::CoStart() {
    // The channel-SDK edition would start its SDK here; this build has none.
    auto done = std::make_shared<bool>(false);
    // Built before the co_yield: g++ 12 destroys a capturing lambda written inside the operand twice.
    std::function<void()> onDone = [done] { *done = true; };
    eng::Routine preLogin = PreLoginControl::ProcessPreLogin(*this, std::move(onDone));
    co_yield preLogin;
    while (!*done)
        co_yield nullptr;
    eng::log::Info("start-up: pre-login done");
    SDKInit = true;
    Next();
    if (PageIndex >= 0) ShowPage(PageIndex, true);
}

void SplashSceneManager::Update() {
    if (!SDKInit || PageIndex < 0) return;
    if (eng::Input::Get().AnyInputDown()) {
        PageIndex = -1;
        LoadNextScene();
        return;
    }
    // Kept because Next overwrites PageIndex, and the old page must still be hidden afterwards.
    const int current = PageIndex;
    // A page without a time gets 0 and ends on its first update. The resize has to come before the
    // reference below is taken, since it may move the elements.
    if (current >= static_cast<int>(splashTimeList.size())) splashTimeList.resize(current + 1, 0.0f);
    float& left = splashTimeList[current];
    left = std::max(0.0f, left - eng::Time::deltaTime());
    if (left > 0) return;
    Next();
    if (PageIndex >= 0) {
        ShowPage(current, false);
        // Unless isInactiveLastSplash is set, the last page stays visible while the next scene
        // loads.
        ShowPage(PageIndex, true);
    } else if (isInactiveLastSplash) {
        ShowPage(current, false);
    }
}

void SplashSceneManager::Skip() {
    PageIndex = -1;
    LoadNextScene();
}

void SplashSceneManager::SetIndex(int index) {
    PageIndex = index;
    if (index < 0) LoadNextScene();
}

void SplashSceneManager::Next() {
    int index = PageIndex + 1;
    const int count = static_cast<int>(splashList.size());
    // With four pages, disabled marks {0, 1, 1} and PageIndex 0, indexes 1 and 2 are passed over
    // and 3 is chosen, as its missing mark counts as enabled.
    while (index < count && IsDisabled(index))
        ++index;
    if (index >= count) {
        PageIndex = -1;
        LoadNextScene();
        return;
    }
    PageIndex = index;
}

bool SplashSceneManager::IsDisabled(int index) const {
    return index < static_cast<int>(splashDisabledList.size()) && splashDisabledList[index] != 0;
}

void SplashSceneManager::ShowPage(int index, bool visible) {
    if (index < 0 || index >= static_cast<int>(splashList.size())) return;
    if (eng::GameObject* page = splashList[index].Get()) page->SetActive(visible);
}

void SplashSceneManager::LoadNextScene() {
    // One load: a touch and the last page's end in the same frame must not load the scene twice.
    if (loading_) return;
    loading_ = true;
    eng::log::Info("splash: loading scene \"{}\"", nextSceneName);
    eng::Engine::Current().LoadSceneAsync(nextSceneName);
}

ENG_RECORD_DEFINE(SplashSceneManager, ENG_FIELD(splashList), ENG_FIELD(splashTimeList), ENG_FIELD(splashDisabledList),
                  ENG_FIELD(isInactiveLastSplash), ENG_FIELD(nextSceneName))

} // namespace Game
