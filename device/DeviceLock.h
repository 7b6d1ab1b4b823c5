#pragma once

#include <QString>

#include "config/FileLock.h"

namespace orvex {

// One mouse, one program at a time: the lock every program on this machine
// takes before it talks to a mouse, so two orvex71ctl runs, or the window and
// orvex71ctl, never interleave their transfers. It is a FileLock on a file in
// the user's runtime folder named after the mouse, let go by the kernel when
// its process ends, however it ends.
class DeviceLock {
public:
    /// key names the mouse ("mouse-2f71-0071", "sim-<hash>"); an empty key
    /// gives a lock no other program can contend (a simulated mouse of this
    /// process alone), which is always free.
    explicit DeviceLock(const QString& key);

    /// Takes the lock unless another program holds it; never waits.
    bool TryAcquire() { return m_lock.TryLock(); }
    /// Takes the lock, waiting up to waitMs for another program to let go.
    bool Acquire(int waitMs) { return m_lock.Lock(waitMs); }
    /// Lets the lock go (nothing when it is not held).
    void Release() { m_lock.Unlock(); }
    bool Held() const { return m_lock.Held(); }
    /// True when another program holds the lock right now.
    bool HeldElsewhere() const { return m_lock.HeldElsewhere(); }
    /// The lock file; empty for a lock without key.
    const QString& FilePath() const { return m_lock.Path(); }

    /// The key of the real mouse with these USB ids.
    static QString MouseKey(quint32 vendorId, quint32 productId);
    /// The key of a simulated mouse kept in an EEPROM file, shared by every
    /// program that simulates the same file.
    static QString SimulationKey(const QString& eepromFile);

private:
    FileLock m_lock;
};

}  // namespace orvex
