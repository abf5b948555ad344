#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace room {

class RoomLink;

// Writes many links' queues with one system call: each queue becomes one send request in a submission ring
// shared with the kernel, and the call returns once every request has its result. A loopback send costs the
// sender a system call's entry and exit besides the TCP work; a loop turn that writes many links pays the
// entry once. The sends never wait for room (a socket that takes part or nothing of its queue says so, as a
// non-blocking send does), so the results are all in when the call returns and the queues' bytes are the loop's
// again. A kernel without the ring, or one that refuses it (a seccomp filter, a limit), leaves Open false: the
// caller writes with one send a link.
class RoomSendRing {
public:
    RoomSendRing() = default;
    ~RoomSendRing();
    RoomSendRing(const RoomSendRing&) = delete;
    RoomSendRing& operator=(const RoomSendRing&) = delete;

    // Sets up the ring; false (logged once a process, with the kernel's reason) when the kernel refuses it.
    bool Open();
    bool IsOpen() const { return fd_ >= 0; }

    // Writes each link's queue as far as its socket takes it. errors[i] is the errno of links[i]'s failed send, 0
    // when its bytes went out or the socket took only part of them (the rest waits in the link's queue). Only with
    // the ring open.
    void Flush(const std::vector<RoomLink*>& links, std::vector<int>& errors);

    // Requests handed to the kernel in one call at most (a longer list goes in several).
    static constexpr unsigned kEntries = 1024;

private:
    void Release();

    int fd_ = -1;
    void* ringMemory_ = nullptr;
    std::size_t ringBytes_ = 0;
    void* completionMemory_ = nullptr; // the completions' own mapping on kernels that map them apart
    std::size_t completionBytes_ = 0;
    void* requestMemory_ = nullptr;
    std::size_t requestBytes_ = 0;
    const unsigned* submitHead_ = nullptr;
    unsigned* submitTail_ = nullptr;
    unsigned submitMask_ = 0;
    unsigned* submitArray_ = nullptr;
    unsigned* completeHead_ = nullptr;
    const unsigned* completeTail_ = nullptr;
    unsigned completeMask_ = 0;
    void* completions_ = nullptr;
    void* requests_ = nullptr;
    unsigned capacity_ = 0;
    std::vector<bool> reaped_; // of the requests of the call under way
};

} // namespace room
