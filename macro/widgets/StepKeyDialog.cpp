/*
 * Shows in a KeyCaptureEdit the name of the last key pressed and remembers its virtual key.
 * Confirm emits that key's name and the step text built for the kind given at construction, then
 * closes; the second button returns to the state of no key.
 */
#include "macro/widgets/StepKeyDialog.h"

#include "keys/KeyboardHookKey.h"
#include "ui/widgets/KeyCaptureEdit.h"

namespace orvex {

StepKeyDialog::StepKeyDialog(StepEditKind kind, int languageNumber, QWidget* mainWindow)
    : StepKeyDialog(kind, LoadDialogResources(languageNumber), mainWindow)
{
}

StepKeyDialog::StepKeyDialog(StepEditKind kind, const DialogResources& resources, QWidget* mainWindow)
    : DialogFrame(DialogKind::StepKey, mainWindow)
    , m_kind(kind)
{
    m_edit = new KeyCaptureEdit(QStringLiteral("Edt_EditKey"), this);
    // Modifiers count as keys here: a step may press Shift on its own.
    connect(m_edit, &KeyCaptureEdit::keyPressed, this, [this](int virtualKey, bool) { TakeKey(virtualKey); });
    SetFocusInput(m_edit);
    BuildFrame(resources);
}

void StepKeyDialog::TakeKey(int virtualKey)
{
    m_virtualKey = virtualKey;
    m_edit->setText(VirtualKeyName(virtualKey));
}

void StepKeyDialog::ConfirmAction()
{
    // A virtual key of 0 marks no key, so a dialog left untouched or cleared emits two empty
    // strings, which leave the step unchanged.
    if (m_virtualKey == 0)
        Q_EMIT confirmed(QString(), QString());
    else
        Q_EMIT confirmed(VirtualKeyName(m_virtualKey), StepKeyText(m_virtualKey, m_kind));
    close();
}

void StepKeyDialog::SecondAction()
{
    // Resetting the key along with the text makes a later Confirm emit empty strings rather than
    // the cleared key.
    m_virtualKey = 0;
    m_edit->clear();
    m_edit->setFocus(Qt::OtherFocusReason);
}

}  // namespace orvex
