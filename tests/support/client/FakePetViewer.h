#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ClientServices.h"
#include "engine/core/Time.h"
#include "pets/PetPuppetViewer.h"

namespace gc_test {

// A stand-in for the lobby's pet viewer: the pet asked for shows, with its figure ready, from the frame after it
// was asked for; the motions sent to the figure are recorded in order; the chime hook is kept.
class FakePetViewer final : public Game::PetPuppetViewer {
public:
    struct Motion {
        std::string name;
        bool isFace = false;
        bool operator==(const Motion&) const = default;
    };

    bool exists = true;
    std::vector<std::string> asked;
    std::vector<Motion> motions;
    ChronopherHook hook;

    bool Exists() const override { return exists; }
    void SetPetID(const std::string& petId, eng::ui::RawImage*) override {
        asked.push_back(petId);
        askedFrame_ = eng::Time::frameCount();
    }
    std::string NowPetID() const override { return Shown() ? asked.back() : std::string(); }
    bool HasModel() const override { return Shown(); }
    bool IsModelReady() const override { return Shown(); }
    void SetMotion(const std::string& motion, bool isFace) override { motions.push_back({motion, isFace}); }
    void SetChronopherHook(ChronopherHook inHook) override { hook = std::move(inHook); }

    // The body motions sent, in order.
    std::vector<std::string> BodyMotions() const {
        std::vector<std::string> out;
        for (const auto& m : motions)
            if (!m.isFace) out.push_back(m.name);
        return out;
    }

private:
    bool Shown() const { return !asked.empty() && eng::Time::frameCount() > askedFrame_; }
    std::int64_t askedFrame_ = 0;
};

// Installs a FakePetViewer on the current client services.
inline std::shared_ptr<FakePetViewer> InstallFakePetViewer() {
    auto viewer = std::make_shared<FakePetViewer>();
    Game::ClientServices::Current().Set<Game::PetPuppetViewer>(viewer);
    return viewer;
}

} // namespace gc_test
