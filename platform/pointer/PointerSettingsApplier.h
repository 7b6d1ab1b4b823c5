#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/TaskThread.h"
#include "platform/pointer/PointerBackend.h"

namespace orvex {

// Puts the pointer settings onto the running desktop without ever making the
// window wait: the desktop's backend lives on a thread of its own, chosen
// there once at start; each Apply replaces a change not yet made (only the
// newest counts), and reads come back as a signal.
class PointerSettingsApplier : public QObject {
    Q_OBJECT

public:
    using BackendFactory = std::function<std::unique_ptr<PointerBackend>()>;

    // The backend comes from factory (the desktop's by default).
    explicit PointerSettingsApplier(BackendFactory factory = DesktopBackend, QObject* parent = nullptr);
    ~PointerSettingsApplier() override;

    static std::unique_ptr<PointerBackend> DesktopBackend();

    // Sets the values on the desktop, soon.
    void Apply(const PointerValues& values);
    // Reads the desktop's values: desktopRead follows.
    void RequestRead();

    // Whether a backend was found (nullopt until backendChosen).
    std::optional<bool> HasBackend() const { return m_hasBackend; }

Q_SIGNALS:
    // The backend was chosen: none means the settings are only stored.
    void backendChosen(bool available, const QString& name);
    void desktopRead(const FoundPointerValues& found);
    // An Apply was carried out (or dropped for want of a backend).
    void applied();

private:
    void ApplyPending();

    std::unique_ptr<PointerBackend> m_backend;  // used on m_tasks' thread only
    std::mutex m_pendingLock;
    std::optional<PointerValues> m_pending;
    std::optional<bool> m_hasBackend;
    TaskThread m_tasks{"PointerSettings"};
};

}  // namespace orvex
