#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng::ui {
class RawImage;
}

namespace Game {

class PetBehaviorStaticData;

// What the 2D pet asks of the lobby's pet viewer (the render-to-texture figures the lobby keeps per pet), a client
// service: unset, the lobby's own viewer answers (LobbyControl's LobbyPetPuppetControl and its model); tests put a
// stand-in in its place. Main thread only.
class PetPuppetViewer {
public:
    static constexpr std::string_view ServiceName = "PetPuppetViewer";
    class Lobby;
    using Default = Lobby;
    using ChronopherHook = std::function<void(std::shared_ptr<PetBehaviorStaticData>, float)>;

    virtual ~PetPuppetViewer() = default;
    // The viewer exists (the lobby is up).
    virtual bool Exists() const = 0;
    // Shows the pet's figure in the image, loading it when new.
    virtual void SetPetID(const std::string& petId, eng::ui::RawImage* image) = 0;
    // The pet whose figure is shown; empty while it loads.
    virtual std::string NowPetID() const = 0;
    // A figure is shown, and it is ready to play motions.
    virtual bool HasModel() const = 0;
    virtual bool IsModelReady() const = 0;
    // Plays a looped body or face motion on the shown figure, without a lead-in; nothing without a figure.
    virtual void SetMotion(const std::string& motion, bool isFace) = 0;
    // Sets the receiver of the lobby's hourly pet chime; nothing outside the lobby.
    virtual void SetChronopherHook(ChronopherHook hook) = 0;

    // The installed viewer, else the lobby's.
    static PetPuppetViewer& Current();
};

class PetPuppetViewer::Lobby final : public PetPuppetViewer {
public:
    bool Exists() const override;
    void SetPetID(const std::string& petId, eng::ui::RawImage* image) override;
    std::string NowPetID() const override;
    bool HasModel() const override;
    bool IsModelReady() const override;
    void SetMotion(const std::string& motion, bool isFace) override;
    void SetChronopherHook(ChronopherHook hook) override;
};

} // namespace Game
