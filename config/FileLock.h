#pragma once

#include <QString>

#include <mutex>

namespace orvex {

// A lock between programs, kept as an advisory lock on a lock file.
// The kernel lets it go when its process ends, however it ends, so a killed
// program never leaves a lock that blocks the next one. The holder removes
// the lock file when it lets go; a program that was waiting on the removed
// file notices and takes the lock on a new one.
//
// Within one process the lock is held or not: TryLock while held succeeds at
// once, one Unlock lets it go. Safe to use from any thread.
class FileLock {
public:
    /// path: the lock file; an empty path gives a lock that is always free.
    explicit FileLock(QString path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// Takes the lock unless another program (or another FileLock of the same
    /// file) holds it; never waits. A lock file that cannot be made is no
    /// reason to keep the user out: then it counts as taken.
    bool TryLock();
    /// Takes the lock, trying again every few milliseconds for up to waitMs.
    bool Lock(int waitMs);
    /// Lets the lock go (nothing when it is not held).
    void Unlock();
    bool Held() const;
    /// True when another program holds the lock right now (false while this
    /// lock holds it). Looks without taking it.
    bool HeldElsewhere() const;
    const QString& Path() const { return m_path; }

private:
    bool TryLockLocked();

    QString m_path;
    mutable std::mutex m_mutex;
    int m_fd = -1;
    bool m_held = false;
};

/// Takes an open-file lock on the whole of fd's file without waiting; it is
/// let go when fd is closed (or its process ends).
bool TryLockOpenFile(int fd);
/// True when some opening of the file at path holds such a lock right now.
bool OpenFileLocked(const QString& path);

}  // namespace orvex
