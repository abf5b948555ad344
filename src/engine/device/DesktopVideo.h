#pragma once

#include "engine/device/Video.h"

namespace eng::device {

// Movie playback without a decoder: a movie "plays" by letting its length elapse. The length and the prepare
// time are settable, so tests script how long a movie takes; both default to 0 (the movie is ready at the next
// update and ends at the one after it starts playing).
class DesktopVideo final : public Video {
public:
    void SetLength(double seconds) { length_ = seconds > 0 ? seconds : 0; }
    void SetPrepareTime(double seconds) { prepareTime_ = seconds > 0 ? seconds : 0; }

    void Prepare(const std::string& source) override;
    bool IsPrepared() const override { return prepared_; }
    const std::string& source() const override { return source_; }
    double Length() const override { return prepared_ ? length_ : 0; }
    double Position() const override { return position_; }
    void Play(Finished onFinished) override;
    bool IsPlaying() const override { return playing_; }
    void Skip() override;
    void Update(double deltaSeconds) override;

    int playCount() const { return playCount_; }

private:
    void Finish();

    std::string source_;
    double length_ = 0;
    double prepareTime_ = 0;
    double preparing_ = 0;
    double position_ = 0;
    bool prepared_ = false;
    bool wantsPlay_ = false;
    bool playing_ = false;
    bool failed_ = false;
    int playCount_ = 0;
    Finished onFinished_;
};

} // namespace eng::device
