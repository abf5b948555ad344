/*
 * Moves framed messages between one socket and the room loop without blocking. Incoming bytes pass
 * through the codec, which hands complete payloads to the caller's buffer and keeps a partial
 * frame for the next read. Outgoing frames are appended to out_, and sent_ marks how much of it
 * the socket has taken. Failures only mark the link and list its serial for the loop; the
 * descriptor stays open until the link is destroyed.
 */
#include "room/RoomLink.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

#include "net/socket/FrameCodec.h"

namespace room {

RoomLink::RoomLink(int fd, std::uint64_t serial, std::size_t sendQueueBytes, std::int64_t now, Pending* pending)
    : fd_(fd), serial_(serial), sendQueueBytes_(sendQueueBytes), codec_(std::make_unique<Net::FrameCodec>(16192)),
      lastReceived_(now), pending_(pending) {}

RoomLink::~RoomLink() {
    if (fd_ >= 0) ::close(fd_);
}

bool RoomLink::Read(Payloads& payloads, std::int64_t now, std::size_t budget) {
    std::uint8_t buffer[16384];
    std::size_t taken = 0;
    while (taken < budget) {
        const ssize_t size = ::recv(fd_, buffer, sizeof buffer, 0);
        if (size == 0) {
            MarkClosing("the member closed its side");
            return false;
        }
        if (size < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) return true;
            if (errno == EINTR) continue;
            MarkClosing(std::string("receive failed: ") + std::strerror(errno));
            return false;
        }
        taken += static_cast<std::size_t>(size);
        const auto result = codec_->Feed(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(size)),
                                         [&](std::span<const std::uint8_t> payload) {
                                             payloads.Add(payload.data(), payload.size());
                                             lastReceived_ = now;
                                             return true;
                                         });
        if (result != Net::FrameCodec::Result::Ok) {
            MarkClosing("bad frame: " + codec_->LastError());
            return false;
        }
        // What is still buffered after Feed belongs to an unfinished frame, so a peer cannot make
        // the link hold more than its limit while the rest is awaited.
        if (codec_->BufferedBytes() > frameLimit_) {
            MarkClosing("a frame over " + std::to_string(frameLimit_) + " bytes");
            return false;
        }
        // A read that did not fill the buffer has most likely emptied the socket, which saves a
        // recv that would only report EAGAIN.
        if (static_cast<std::size_t>(size) < sizeof buffer) return true;
    }
    return true;
}

bool RoomLink::Send(std::string_view payload) {
    if (closing_) return false;
    const std::size_t frame = Net::FrameCodec::HeaderSize + payload.size();
    // The bound counts unsent bytes, header included, not the written prefix still in out_. A
    // frame that fills it exactly is accepted.
    if (QueuedBytes() + frame > sendQueueBytes_) {
        MarkClosing("its send queue is full (" + std::to_string(QueuedBytes()) + " bytes waiting): it stopped reading");
        return false;
    }
    if (sent_ > 0 && sent_ == out_.size()) {
        out_.clear();
        sent_ = 0;
    } else if (sent_ > (1u << 16) && sent_ * 2 > out_.size()) {
        out_.erase(0, sent_);
        sent_ = 0;
    }
    const auto header = Net::FrameCodec::EncodeHeader(static_cast<std::uint32_t>(payload.size()));
    out_.append(reinterpret_cast<const char*>(header.data()), header.size());
    out_.append(payload);
    // Listed once until the loop calls WriteListed(false), however many frames are queued
    // meanwhile.
    if (pending_ && !writeListed_) {
        writeListed_ = true;
        pending_->writing.push_back(serial_);
    }
    return true;
}

bool RoomLink::Flush() {
    if (const int error = WriteQueued(); error != 0) {
        MarkClosing(std::string("send failed: ") + std::strerror(error));
        return false;
    }
    return true;
}

int RoomLink::WriteQueued() {
    while (sent_ < out_.size()) {
        const ssize_t written = ::send(fd_, out_.data() + sent_, out_.size() - sent_, MSG_NOSIGNAL);
        if (written < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
            if (errno == EINTR) continue;
            return errno;
        }
        Took(static_cast<std::size_t>(written));
    }
    return 0;
}

void RoomLink::Took(std::size_t bytes) {
    // Clamped so that sent_ never passes the end of out_, which QueuedBytes and Unsent subtract
    // from and cut at.
    sent_ = std::min(out_.size(), sent_ + bytes);
    if (sent_ == out_.size()) {
        out_.clear();
        sent_ = 0;
    }
}

void RoomLink::MarkClosing(std::string reason) {
    // The first reason stays, and the serial goes onto the closing list once.
    if (closing_) return;
    closing_ = true;
    closeReason_ = std::move(reason);
    if (pending_) pending_->closing.push_back(serial_);
}

RoomLink::Rate RoomLink::Count(std::int64_t now, int perSecond, int strikes) {
    const std::int64_t second = now / 1000;
    if (second != rateSecond_) {
        // A second without throttling ends a run of strikes.
        if (second != rateSecond_ + 1 || !struckThisSecond_) strikes_ = 0;
        rateSecond_ = second;
        rateCount_ = 0;
        struckThisSecond_ = false;
    }
    ++rateCount_;
    if (perSecond <= 0 || rateCount_ <= perSecond) return Rate::Pass;
    if (!struckThisSecond_) {
        struckThisSecond_ = true;
        ++strikes_;
    }
    // With perSecond 10 and strikes 3, the 11th message of a second is throttled and counts one
    // strike; the third such second in a row closes the link. The 51st message within one second
    // closes it at once.
    if (strikes_ >= strikes || rateCount_ > 5 * perSecond) return Rate::Close;
    return Rate::Throttle;
}

} // namespace room
