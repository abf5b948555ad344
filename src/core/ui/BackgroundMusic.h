#pragma once

#include <string>
#include <string_view>

namespace Game {

// The background music as the screens outside a battle reach it: the patch panel plays its music, the opening
// movie stops the music. A client service (ClientServices); core installs the music player's. Main thread only.
class BackgroundMusic {
public:
    static constexpr std::string_view ServiceName = "BackgroundMusic";
    class Default;

    virtual ~BackgroundMusic() = default;
    virtual void Play(const std::string& name) = 0;
    virtual void Stop() = 0;
};

// No music player: nothing plays (logged), nothing stops.
class BackgroundMusic::Default final : public BackgroundMusic {
public:
    void Play(const std::string& name) override;
    void Stop() override {}
};

} // namespace Game
