#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Game {

class GamePatchList;
class StartupClient;

// What the patch-list check reaches outside itself: the list request and the fatal box whose OK runs onOk. A
// client service (ClientServices); unset, the check uses its Default, as the shipped client does. Main thread only.
class PatchCheckLinks {
public:
    static constexpr std::string_view ServiceName = "PatchCheckLinks";
    class Default;

    virtual ~PatchCheckLinks() = default;
    virtual void RequestList(StartupClient& control, std::function<void(std::shared_ptr<GamePatchList>)> callback) = 0;
    // False when no box could be shown.
    virtual bool ShowFatalBox(const std::string& messageKey, std::function<void()> onOk) = 0;
};

// GamePatchCheck::RequestGamePatchList on the client object's account model; an OK MessageBoxControl with the
// localized title and text.
class PatchCheckLinks::Default final : public PatchCheckLinks {
public:
    void RequestList(StartupClient& control, std::function<void(std::shared_ptr<GamePatchList>)> callback) override;
    bool ShowFatalBox(const std::string& messageKey, std::function<void()> onOk) override;
};

} // namespace Game
