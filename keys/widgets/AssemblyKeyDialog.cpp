#include "keys/widgets/AssemblyKeyDialog.h"

#include <QCheckBox>

#include "keys/KeyTexts.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/DialogFrameDescription.h"
#include "ui/widgets/KeyCaptureEdit.h"
#include "ui/widgets/SkinLabel.h"

namespace orvex {

AssemblyKeyDialog::AssemblyKeyDialog(int languageNumber, QWidget* mainWindow)
    : AssemblyKeyDialog(LoadDialogResources(languageNumber), mainWindow)
{
    // The close button is a picture only.
    SetControlRole(findChild<SkinLabel*>(QStringLiteral("IB_Close")), QAccessible::Button,
                   CloseButtonName(languageNumber));
}

AssemblyKeyDialog::AssemblyKeyDialog(const DialogResources& resources, QWidget* mainWindow)
    : DialogFrame(DialogKind::AssemblyKey, mainWindow)
{
    m_edit = new KeyCaptureEdit(QStringLiteral("Edt_Assembly"), this);
    connect(m_edit, &KeyCaptureEdit::keyPressed, this, [this](int virtualKey, bool held) {
        m_state.KeyDown(virtualKey, held);
        ShowState();
    });

    // The boxes follow the mask bits: Ctrl, Shift, Alt, Win.
    int bit = 0;
    for (const DialogCheckBox& description : DialogModifierBoxes()) {
        auto* box = new QCheckBox(QString::fromLatin1(description.caption), this);
        box->setObjectName(QString::fromLatin1(description.name));
        box->setAttribute(Qt::WA_TranslucentBackground);
        const auto modifier = AssemblyModifier(bit);
        // A tick by the mouse, the keyboard or a screen reader's toggle
        // action; "Clear" unticks the boxes with their signals blocked, so
        // that the text is not edited a second time.
        connect(box, &QCheckBox::toggled, this, [this, modifier](bool ticked) {
            m_state.SetModifier(modifier, ticked);
            ShowState();
            m_edit->setFocus(Qt::OtherFocusReason);
        });
        m_boxes[std::size_t(bit)] = box;
        ++bit;
    }

    m_state.Reset();
    m_edit->clear();
    SetFocusInput(m_edit);
    BuildFrame(resources);

    // Screen readers find the buttons by their captions and the edit by the
    // dialog's title.
    for (const char* button : {"IB_Confirm", "IB_Cancel", "IB_Close"})
        SetControlRole(findChild<SkinLabel*>(QLatin1String(button)), QAccessible::Button);
    m_edit->setAccessibleName(resources.language.text(QStringLiteral("Str500")));
}

void AssemblyKeyDialog::ShowState()
{
    m_edit->setText(m_state.Text());
}

void AssemblyKeyDialog::ConfirmAction()
{
    Q_EMIT confirmed(m_edit->text(), m_state.ResultCode());
    close();
}

void AssemblyKeyDialog::SecondAction()
{
    m_state.Reset();
    for (QCheckBox* box : m_boxes) {
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
    ShowState();
    m_edit->setFocus(Qt::OtherFocusReason);
}

}  // namespace orvex
