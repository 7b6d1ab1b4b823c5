#pragma once

#include <QLabel>

#include <optional>

#include "ui/ShellTexts.h"

namespace orvex {

class Configurator;

// The quiet status line lbl_DeviceStatus at the foot of the skinned pages:
// while no mouse has been read it says why ("No mouse found", "Mouse found,
// but this user may not open it ..."), in the current language, instead of
// a message box. Hidden when there is nothing to say and on the engineer
// page, which has a hint line of its own.
class DeviceStatusLine : public QLabel {
    Q_OBJECT

public:
    DeviceStatusLine(QWidget* window, const Configurator& state);

    // What to say; nullopt says nothing and hides the line.
    void SetStatus(std::optional<ShellText> status);
    std::optional<ShellText> Status() const { return m_status; }

    // Placed along the foot of a page of that size.
    void PlaceOn(const QSize& pageSize);

private:
    void ShowText();

    const Configurator& m_state;
    std::optional<ShellText> m_status;
};

}  // namespace orvex
