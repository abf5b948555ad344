#pragma once

#include <pthread.h>

namespace devserver {

// A shared lock that prefers its sole holders: once one waits, new shared holders wait behind it. The standard
// shared mutex prefers shared holders on this platform, and under a steady stream of them (the requests of
// many accounts) a request that needs the whole store (a login) could wait for ever. Meets the SharedMutex
// requirements, for std::unique_lock and std::shared_lock.
class DevSharedLock {
public:
    DevSharedLock();
    ~DevSharedLock();
    DevSharedLock(const DevSharedLock&) = delete;
    DevSharedLock& operator=(const DevSharedLock&) = delete;

    void lock();
    void unlock();
    void lock_shared();
    void unlock_shared();

private:
    pthread_rwlock_t lock_;
};

} // namespace devserver
