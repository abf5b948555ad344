/*
 * Sends many links' queues through one io_uring: Open creates the ring and maps its memory, Flush
 * turns each link's unsent bytes into a send request and reads the results back, and Release
 * undoes the mappings. Flush works in batches of at most capacity_ requests, and each request
 * carries its link's index so that a result finds its link in whatever order it arrives. If the
 * ring fails midway, Flush settles that batch, releases the ring and finishes with WriteQueued on
 * each link left.
 */
#include "room/RoomSendRing.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string_view>

#include <linux/io_uring.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "room/RoomLink.h"

namespace room {

namespace {

int Setup(unsigned entries, unsigned flags, io_uring_params& params) {
    // The kernel rejects reserved fields that are not zero, and a second attempt must not carry
    // over what the first one left.
    std::memset(&params, 0, sizeof params);
    params.flags = flags;
    return static_cast<int>(::syscall(__NR_io_uring_setup, entries, &params));
}

void* Map(int fd, std::size_t bytes, off_t offset) {
    void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd, offset);
    return memory == MAP_FAILED ? nullptr : memory;
}

// The kernel reports where each ring field lies as a byte offset from the start of its mapping.
template <typename T> T* At(void* base, std::uint32_t offset) {
    return reinterpret_cast<T*>(static_cast<char*>(base) + offset);
}

// One line a process, however many loops find the ring refused.
void RefusedOnce(const char* what, int error) {
    // exchange returns the old value, so of several threads arriving together just one sees false
    // and logs.
    static std::atomic<bool> logged{false};
    if (!logged.exchange(true))
        eng::log::Warning("room: the kernel refuses the send ring ({}: {}); each link's queue goes out with a send of "
                          "its own",
                          what, std::strerror(error));
}

} // namespace

RoomSendRing::~RoomSendRing() {
    Release();
}

void RoomSendRing::Release() {
    if (requestMemory_) ::munmap(requestMemory_, requestBytes_);
    if (completionMemory_) ::munmap(completionMemory_, completionBytes_);
    if (ringMemory_) ::munmap(ringMemory_, ringBytes_);
    if (fd_ >= 0) ::close(fd_);
    // Cleared so that a second Release, such as the destructor's after a failed Flush, unmaps and
    // closes nothing twice.
    requestMemory_ = completionMemory_ = ringMemory_ = nullptr;
    fd_ = -1;
}

bool RoomSendRing::Open() {
    if (fd_ >= 0) return true;
    io_uring_params params;
    // A request that fails does not stop the ones after it; a kernel that knows neither flag takes none.
    int fd = Setup(kEntries, IORING_SETUP_SUBMIT_ALL | IORING_SETUP_COOP_TASKRUN, params);
    if (fd < 0 && errno == EINVAL) fd = Setup(kEntries, 0, params);
    if (fd < 0) {
        RefusedOnce("setup", errno);
        return false;
    }
    const std::size_t submitBytes = params.sq_off.array + params.sq_entries * sizeof(unsigned);
    const std::size_t completeBytes = params.cq_off.cqes + params.cq_entries * sizeof(io_uring_cqe);
    const bool single = (params.features & IORING_FEAT_SINGLE_MMAP) != 0;
    // With a single mapping both rings share the memory, so it must reach the end of the longer
    // one.
    ringBytes_ = single ? std::max(submitBytes, completeBytes) : submitBytes;
    ringMemory_ = Map(fd, ringBytes_, IORING_OFF_SQ_RING);
    void* complete = ringMemory_;
    if (!single && ringMemory_) {
        completionBytes_ = completeBytes;
        completionMemory_ = Map(fd, completionBytes_, IORING_OFF_CQ_RING);
        complete = completionMemory_;
    }
    requestBytes_ = params.sq_entries * sizeof(io_uring_sqe);
    requestMemory_ = Map(fd, requestBytes_, IORING_OFF_SQES);
    // Set before the mappings are checked, so that Release also closes the descriptor when one of
    // them failed.
    fd_ = fd;
    if (!ringMemory_ || !complete || !requestMemory_) {
        // Kept first, since the unmapping and closing in Release may overwrite errno.
        const int error = errno;
        Release();
        RefusedOnce("map", error);
        return false;
    }
    submitHead_ = At<const unsigned>(ringMemory_, params.sq_off.head);
    submitTail_ = At<unsigned>(ringMemory_, params.sq_off.tail);
    submitMask_ = *At<unsigned>(ringMemory_, params.sq_off.ring_mask);
    submitArray_ = At<unsigned>(ringMemory_, params.sq_off.array);
    completeHead_ = At<unsigned>(complete, params.cq_off.head);
    completeTail_ = At<const unsigned>(complete, params.cq_off.tail);
    completeMask_ = *At<unsigned>(complete, params.cq_off.ring_mask);
    completions_ = At<void>(complete, params.cq_off.cqes);
    requests_ = requestMemory_;
    capacity_ = std::min(kEntries, params.sq_entries);
    return true;
}

void RoomSendRing::Flush(const std::vector<RoomLink*>& links, std::vector<int>& errors) {
    errors.assign(links.size(), 0);
    auto* requests = static_cast<io_uring_sqe*>(requests_);
    auto* completions = static_cast<const io_uring_cqe*>(completions_);
    // With a capacity of 1024, 2500 links go out in batches of 1024, 1024 and 452; an empty list
    // does nothing.
    for (std::size_t first = 0; first < links.size();) {
        if (fd_ < 0) {
            // The ring failed during this flush: the rest goes out one send a link.
            for (std::size_t i = first; i < links.size(); ++i)
                errors[i] = links[i]->WriteQueued();
            return;
        }
        const auto count = static_cast<unsigned>(std::min<std::size_t>(capacity_, links.size() - first));
        reaped_.assign(count, false);
        const unsigned tail = *submitTail_;
        for (unsigned i = 0; i < count; ++i) {
            const std::string_view bytes = links[first + i]->Unsent();
            // The tail counts on without wrapping and the mask picks the slot: with 1024 entries,
            // tail 1020 and i = 5 give 1025 & 1023 = 1.
            const unsigned slot = (tail + i) & submitMask_;
            io_uring_sqe& request = requests[slot];
            // Slots are reused, so fields of an earlier request must not linger.
            std::memset(&request, 0, sizeof request);
            request.opcode = IORING_OP_SEND;
            request.fd = links[first + i]->Fd();
            // The kernel reads the link's own buffer, so the queue must stay unchanged until this
            // request's result is in.
            request.addr = reinterpret_cast<std::uint64_t>(bytes.data());
            request.len = static_cast<std::uint32_t>(bytes.size());
            // Never wait for room: a full socket answers at once, as a non-blocking send does.
            request.msg_flags = MSG_NOSIGNAL | MSG_DONTWAIT;
            request.user_data = first + i;
            submitArray_[slot] = slot;
        }
        // The release store makes the filled requests visible before the new tail that announces
        // them.
        __atomic_store_n(submitTail_, tail + count, __ATOMIC_RELEASE);
        // One call hands the requests over and waits for their results (the sends do not wait, so neither does it).
        unsigned submitted = 0;
        unsigned reaped = 0;
        int failure = 0;
        while (reaped < count && failure == 0) {
            const unsigned toSubmit = count - submitted;
            // submitted + toSubmit is count, so the call waits for every result still outstanding.
            // After EINTR, EAGAIN or EBUSY the loop takes what has completed and tries again.
            const long entered = ::syscall(__NR_io_uring_enter, fd_, toSubmit, submitted + toSubmit - reaped,
                                           IORING_ENTER_GETEVENTS, nullptr, 0);
            if (entered >= 0)
                submitted += static_cast<unsigned>(entered);
            else if (errno != EINTR && errno != EAGAIN && errno != EBUSY)
                failure = errno;
            unsigned head = *completeHead_;
            // Pairs with the kernel's store of the tail: entries before it are completely written.
            const unsigned ready = __atomic_load_n(completeTail_, __ATOMIC_ACQUIRE);
            for (; head != ready; ++head) {
                const io_uring_cqe& result = completions[head & completeMask_];
                const auto index = static_cast<std::size_t>(result.user_data);
                if (index < first || index >= first + count || reaped_[index - first]) continue; // not this call's
                RoomLink& link = *links[index];
                // A result of zero or more is the number of bytes taken, possibly fewer than
                // asked. A full socket leaves the error at 0 and the queue as it was.
                if (result.res >= 0)
                    link.Took(static_cast<std::size_t>(result.res));
                else if (result.res == -EINTR)
                    errors[index] = link.WriteQueued();
                else if (result.res != -EAGAIN && result.res != -EWOULDBLOCK)
                    errors[index] = -result.res;
                reaped_[index - first] = true;
                ++reaped;
            }
            // Gives the slots back for reuse, hence only after their results have been read.
            __atomic_store_n(completeHead_, head, __ATOMIC_RELEASE);
        }
        if (failure != 0) {
            eng::log::Error("room: the send ring failed ({}); each link's queue goes out with a send of its own",
                            std::strerror(failure));
            // What the kernel never took goes out with sends; a request it took without an answer leaves its link
            // in doubt (its bytes may be out or not), so that link closes rather than repeat or lose bytes.
            for (unsigned i = 0; i < count; ++i) {
                if (reaped_[i]) continue;
                // Requests are taken in order, so an index below submitted was handed over. With
                // count 5, submitted 3 and results for 0 and 2, link 1 gets EIO while 3 and 4 are
                // written directly.
                errors[first + i] = i < submitted ? EIO : links[first + i]->WriteQueued();
            }
            // Leaves fd_ at -1, which sends the next pass of the outer loop down the path without
            // the ring.
            Release();
        }
        first += count;
    }
}

} // namespace room
