#pragma once

#include <string_view>

namespace Game {

// Loads the newcomer stage (the first scene row of the newcomer type) with the tutorial loading panel, without the
// patch check, not as a restart: where the opening scene goes when it ends. A client service (ClientServices) of
// the scene controller. Main thread only.
class NewcomerStage {
public:
    static constexpr std::string_view ServiceName = "NewcomerStage";
    class Default;

    virtual ~NewcomerStage() = default;
    virtual void Load() = 0;
};

// No scene controller: logged, nothing loads.
class NewcomerStage::Default final : public NewcomerStage {
public:
    void Load() override;
};

} // namespace Game
