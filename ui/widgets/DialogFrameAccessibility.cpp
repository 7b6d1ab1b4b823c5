// What screen readers and the keyboard get of the small dialogs' frame.
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/DialogFrame.h"
#include "ui/widgets/DialogFrameDescription.h"
#include "ui/widgets/SkinLabel.h"

namespace orvex {

// This is called last from ApplyTexts, so the button labels already hold their captions in the
// dialog's language.
void DialogFrame::NameControls(const LanguageTable& language)
{
    const DialogFrameDescription& d = m_description;
    const QString title = language.text(QString::fromLatin1(d.titleText));
    setAccessibleName(title);
    SetControlRole(m_confirmLabel, QAccessible::Button, m_confirmLabel->text());
    SetControlRole(m_secondLabel, QAccessible::Button, m_secondLabel->text());
    // The close button is a picture; the language's word for leaving.
    SetControlRole(m_closeLabel, QAccessible::Button, language.text(QStringLiteral("Str003")));

    // The edit gets the dialog's title as its name, since it has no caption of its own.
    QWidget* input = d.edit ? findChild<QWidget*>(QString::fromLatin1(d.edit)) : nullptr;
    if (input)
        input->setAccessibleName(title);
    QList<QWidget*> order;
    if (input)
        order << input;
    if (d.colourChoices) {
        for (int n = 1; n <= kColourChoiceCount; ++n) {
            QWidget* choice = findChild<QWidget*>(ColourChoiceLabelName(n));
            // Each colour choice is named after the title and its number, for example "<title> 3"
            // for the third choice.
            SetControlRole(choice, QAccessible::RadioButton, QStringLiteral("%1 %2").arg(title).arg(n));
            order << choice;
        }
    }
    order << m_confirmLabel << m_secondLabel << m_closeLabel;
    // Tab order is linked pair by pair. A null entry drops both of its links, so a missing choice
    // 3 leaves no link from 2 to 3 or from 3 to 4.
    for (int i = 1; i < order.size(); ++i) {
        if (order[i - 1] && order[i])
            setTabOrder(order[i - 1], order[i]);
    }
}

void DialogFrame::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // Escape and Enter are sent to the button labels through PressControl, and any other key goes
    // to the base handling.
    case Qt::Key_Escape:
        PressControl(m_closeLabel);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PressControl(m_confirmLabel);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

}  // namespace orvex
