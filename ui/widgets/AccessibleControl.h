#pragma once

#include <QAccessible>
#include <QString>

class QFocusEvent;
class QWidget;

namespace orvex {

// Our picture controls (SkinLabel, SkinPicture) are QLabels to Qt, which
// screen readers and UI automation would take for static text. A control the
// user operates is marked with the role it plays; it then reports that role,
// its name (the accessible name when one is set, else its caption without the
// leading blanks that make room for a mark), its checked state for check and
// radio roles, and a press action that clicks it exactly as the mouse does.
// Marked controls also take the keyboard focus with Tab and are pressed with
// Enter or Space.

// Marks control as operable in that role (Button, CheckBox, RadioButton,
// MenuItem, PageTab, ListItem, ...). A short name is for picture-only
// controls; the caller renames it on a language switch.
void SetControlRole(QWidget* control, QAccessible::Role role, const QString& name = {});

// The role a control was marked with; NoRole when it was not.
QAccessible::Role ControlRole(const QWidget* control);

// The checked state of a check or radio control (kept by the page that draws
// its mark), told to assistive tools when it changes.
void SetControlChecked(QWidget* control, bool checked);
bool ControlChecked(const QWidget* control);

// Presses a control as a left click on its middle would.
void PressControl(QWidget* control);

// The keyboard-focus frame of a picture control, drawn over its picture.
void DrawFocusFrame(QWidget* control);

// Whether a control that takes the focus now shows its focus frame: only
// while the user works with the keyboard (the last key or button press in
// the program was a key), and not for the focus the window hands its first
// control as it becomes active. A click that hides the focused control moves
// the focus on without a frame.
bool ShowsFocusFrame(const QFocusEvent* event);

// Registers the accessible interfaces of our picture controls. Call once the
// application object exists, before the first window is shown.
void InstallAccessibleControls();

}  // namespace orvex
