#pragma once

#include <QString>

#include <mutex>

namespace orvex {

// One mouse, one program at a time: the lock every program on this machine
// takes before it talks to a mouse, so two orvex71ctl runs, or the window and
// orvex71ctl, never interleave their transfers. It is an advisory lock
// (flock) on a file in the user's runtime folder named after the mouse; the
// kernel lets it go when its process ends, however it ends, so no lock is
// ever left stale.
//
// Within one process the lock is simply held or not: TryAcquire while held
// succeeds at once, one Release lets it go. Safe to use from any thread.
class DeviceLock {
public:
    /// key names the mouse ("mouse-2f71-0071", "sim-<hash>"); an empty key
    /// gives a lock no other program can contend (a simulated mouse of this
    /// process alone), which is always free.
    explicit DeviceLock(QString key);
    ~DeviceLock();
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

    /// Takes the lock unless another program holds it; never waits.
    bool TryAcquire();
    /// Lets the lock go (nothing when it is not held).
    void Release();
    bool Held() const;
    /// True when another program holds the lock right now. Asked while this
    /// process does not hold it (false when it does).
    bool HeldElsewhere() const;
    /// The lock file; empty for a lock without key.
    QString FilePath() const { return m_path; }

    /// The key of the real mouse with these USB ids.
    static QString MouseKey(quint32 vendorId, quint32 productId);
    /// The key of a simulated mouse kept in an EEPROM file, shared by every
    /// program that simulates the same file.
    static QString SimulationKey(const QString& eepromFile);

private:
    int OpenLockFile() const;

    QString m_path;
    mutable std::mutex m_mutex;
    int m_fd = -1;
};

}  // namespace orvex
