#include "devserver/DevSharedLock.h"

namespace devserver {

DevSharedLock::DevSharedLock() {
    pthread_rwlockattr_t attributes;
    pthread_rwlockattr_init(&attributes);
#ifdef __GLIBC__
    // The only kind that lets a waiting sole holder go first (the plain writer preference is not honoured).
    pthread_rwlockattr_setkind_np(&attributes, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
#endif
    pthread_rwlock_init(&lock_, &attributes);
    pthread_rwlockattr_destroy(&attributes);
}

DevSharedLock::~DevSharedLock() {
    pthread_rwlock_destroy(&lock_);
}

void DevSharedLock::lock() {
    pthread_rwlock_wrlock(&lock_);
}

void DevSharedLock::unlock() {
    pthread_rwlock_unlock(&lock_);
}

void DevSharedLock::lock_shared() {
    pthread_rwlock_rdlock(&lock_);
}

void DevSharedLock::unlock_shared() {
    pthread_rwlock_unlock(&lock_);
}

} // namespace devserver
