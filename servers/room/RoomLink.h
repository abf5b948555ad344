#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Net {
class FrameCodec;
}

namespace room {

// One member's socket on the room loop: non-blocking in both directions. Received bytes are cut into frame
// payloads; outgoing frames wait in a bounded byte queue that Flush writes as far as the socket takes. A link
// whose queue would pass its bound has stopped reading and is marked for closing; the others never wait for it.
class RoomLink {
public:
    // What the room loop must look at after a step: links marked for closing and links with queued bytes, each
    // listed once, so that the loop never scans every link.
    struct Pending {
        std::vector<std::uint64_t> closing;
        std::vector<std::uint64_t> writing;
    };

    // A member's frame larger than this closes its link: nothing a client sends comes near it, and the socket
    // library's own bound (32 MB) held by thousands of links would be too much memory.
    static constexpr std::size_t MaxFrameBytes = 4u * 1024u * 1024u;

    RoomLink(int fd, std::uint64_t serial, std::size_t sendQueueBytes, std::int64_t now, Pending* pending = nullptr);
    ~RoomLink();
    RoomLink(const RoomLink&) = delete;
    RoomLink& operator=(const RoomLink&) = delete;

    int Fd() const { return fd_; }
    std::uint64_t Serial() const { return serial_; }

    // The payloads of the frames a read took, side by side in one buffer that keeps its storage from read to read:
    // a turn's frames cost no allocation each.
    class Payloads {
    public:
        void Clear() {
            bytes_.clear();
            spans_.clear();
        }
        void Add(const void* data, std::size_t size) {
            spans_.push_back({bytes_.size(), size});
            bytes_.append(static_cast<const char*>(data), size);
        }
        std::size_t Count() const { return spans_.size(); }
        // Valid until the next Add or Clear.
        std::string_view operator[](std::size_t i) const {
            return std::string_view(bytes_).substr(spans_[i].first, spans_[i].second);
        }

    private:
        std::string bytes_;
        std::vector<std::pair<std::size_t, std::size_t>> spans_; // offset and size of each payload
    };

    // Reads what the socket holds (at most `budget` bytes) and appends the complete payloads. False when the link
    // must close: the peer closed, a socket error, or a bad frame (CloseReason says which).
    bool Read(Payloads& payloads, std::int64_t now, std::size_t budget = 256 * 1024);
    // Queues one frame; false (and marked for closing) when the queue would pass its bound.
    bool Send(std::string_view payload);
    // Writes queued bytes until the socket would block; false on a socket error (the link is marked for closing).
    bool Flush();
    // The socket side of Flush alone, safe on another thread while the loop waits: 0, or the errno of a failed
    // send (the caller marks the link).
    int WriteQueued();
    // The queued bytes not written yet, and the socket's taking the first `bytes` of them (a write made elsewhere:
    // the loop's send ring).
    std::string_view Unsent() const { return std::string_view(out_).substr(sent_); }
    void Took(std::size_t bytes);
    bool WantsWrite() const { return sent_ < out_.size(); }
    // The loop took the link off Pending::writing: the next queued frame lists it again.
    void WriteListed(bool listed) { writeListed_ = listed; }
    // The link moved to another loop: its frames and its close are listed on that loop's lists from now on.
    void Rehome(Pending* pending) {
        pending_ = pending;
        writeListed_ = false;
        watchingWrite = false;
        writeDeferred = false;
    }
    // Whether the loop watches the socket for room to write (its queue did not fit into the socket).
    bool watchingWrite = false;
    // When the loop last wrote the queue (the room clock's milliseconds), and whether what was queued since waits
    // for the loop's flush interval to pass (the loop holds a reminder for it).
    std::int64_t lastWrite = std::numeric_limits<std::int64_t>::min();
    bool writeDeferred = false;
    // Whether the queue may be written at `now`: the interval has passed since the last write (or the clock went
    // back before it).
    bool WriteDue(std::int64_t now, std::int64_t interval) const {
        return interval <= 0 || now < lastWrite || now >= lastWrite + interval;
    }
    std::size_t QueuedBytes() const { return out_.size() - sent_; }

    // The most bytes of one frame the link may hold (MaxFrameBytes unless set lower): a link that has not entered
    // a room yet holds only what a create or join needs.
    void SetFrameLimit(std::size_t bytes) { frameLimit_ = bytes; }
    // When the last whole message arrived (a part of one does not count), or when the link was made.
    std::int64_t LastReceived() const { return lastReceived_; }
    void MarkClosing(std::string reason);
    bool Closing() const { return closing_; }
    const std::string& CloseReason() const { return closeReason_; }

    // Counts one received message against the flood limit, by seconds of the room clock: "Pass", "Throttle"
    // (over the limit this second) or "Close" (over it for `strikes` seconds in a row, or far over it).
    enum class Rate { Pass, Throttle, Close };
    Rate Count(std::int64_t now, int perSecond, int strikes);

private:
    int fd_;
    std::uint64_t serial_;
    std::size_t sendQueueBytes_;
    std::unique_ptr<Net::FrameCodec> codec_;
    std::string out_;
    std::size_t sent_ = 0;
    std::int64_t lastReceived_;
    std::size_t frameLimit_ = MaxFrameBytes;
    Pending* pending_;
    bool writeListed_ = false;
    bool closing_ = false;
    std::string closeReason_;
    std::int64_t rateSecond_ = -1;
    int rateCount_ = 0;
    int strikes_ = 0;
    bool struckThisSecond_ = false;
};

} // namespace room
