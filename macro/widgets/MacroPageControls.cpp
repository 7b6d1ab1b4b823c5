/*
 * Builds the macro page's widgets by object name only; other code finds them later with findChild
 * and gives them pictures, captions and behaviour. Each button is a label with the Button
 * accessible role beside an Img_ picture. Each radio choice is a label with the RadioButton role,
 * backed by a hidden radio group. The two pop-up menus are framed panels of stacked menu-item
 * labels, hidden until shown.
 */
#include "macro/widgets/MacroPageControls.h"

#include <QComboBox>
#include <QFrame>
#include <QListWidget>

#include "macro/widgets/MacroListWidget.h"
#include "macro/widgets/StepList.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/NumericEdit.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex {
namespace {

// A plain list of the given size; only LB_MacroName uses it.
QListWidget* AddList(QWidget* parent, const QString& name, int width, int height)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->resize(width, height);
    return list;
}

// Integer edits: right-aligned, 60 by 22, with the given starting text.
TIntEdit* AddEdit(QWidget* parent, const QString& name, const QString& text)
{
    auto* edit = new TIntEdit(name, parent);
    edit->setText(text);
    edit->setAlignment(Qt::AlignRight);
    edit->resize(60, 22);
    return edit;
}

// Each row name gives three controls: row "NoDelay" gives the picture LED_NoDelay, the label
// IB_NoDelay, and rb_NoDelay in the hidden group radioGroup, which holds the choice itself.
void AddOptionRows(QWidget* box, const QStringList& rows, const QString& radioGroup)
{
    QStringList radios;
    for (const QString& row : rows) {
        AddPicture(box, QStringLiteral("LED_%1").arg(row));
        auto* label = AddLabel(box, QStringLiteral("IB_%1").arg(row));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        SetControlRole(label, QAccessible::RadioButton);
        radios << QStringLiteral("rb_%1").arg(row);
    }
    AddHiddenRadioGroup(box, radioGroup, radios);
}

// Hidden at creation. Entries are 120 by 24 labels stacked from y 2, so the seven-entry
// Pnl_PCMacro ends at 170 and is 124 by 172, and the three-entry Pnl_DevContent is 124 by 76.
QFrame* AddMenu(QWidget* page, const QString& name, const QStringList& buttons)
{
    auto* menu = new QFrame(page);
    menu->setObjectName(name);
    menu->setFrameShape(QFrame::Box);
    menu->setAutoFillBackground(true);
    menu->hide();
    int y = 2;
    for (const QString& button : buttons) {
        auto* label = AddLabel(menu, button);
        label->setAutoFillBackground(true);
        SetControlRole(label, QAccessible::MenuItem);
        label->setGeometry(2, y, 120, 24);
        y += 24;
    }
    menu->resize(124, y + 2);
    return menu;
}

}  // namespace

void CreateMacroPageControls(QWidget* page)
{
    AddPicture(page, QStringLiteral("Img_P4"));
    (new MacroListWidget(QStringLiteral("LB_PCMacroName"), page))->resize(220, 304);
    AddList(page, QStringLiteral("LB_MacroName"), 220, 160)->hide();
    (new StepList(page))->resize(200, 304);
    // Gives Img_New with Btn_New and Img_Start with Btn_Start: each pair is a picture and a label
    // with the Button role.
    for (const char* button : {"New", "Start"}) {
        AddPicture(page, QStringLiteral("Img_%1").arg(QLatin1String(button)));
        SetControlRole(AddLabel(page, QStringLiteral("Btn_%1").arg(QLatin1String(button))), QAccessible::Button);
    }
    // Said while recording when only our own window is heard (Wayland).
    auto* note = AddLabel(page, QStringLiteral("lbl_RecordNote"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Hidden until a recording can hear only this window.
    note->setGeometry(628, 498, 340, 52);
    note->hide();

    auto* delayBox = new QWidget(page);
    delayBox->setObjectName(QStringLiteral("Gb_Delay"));
    delayBox->resize(260, 180);
    AddOptionRows(delayBox, {QStringLiteral("RecDelay"), QStringLiteral("DelayTime"), QStringLiteral("NoDelay")},
                  QStringLiteral("gbDelayMode"));
    AddEdit(delayBox, QStringLiteral("Edt_Delay"), QStringLiteral("50"))->setMaxLength(5);
    QStringList releaseRadios;
    for (const char* release : {"ReleaseStop", "ReleaseContiue"}) {
        AddPicture(delayBox, QStringLiteral("Img_%1").arg(QLatin1String(release)));
        auto* label = AddLabel(delayBox, QStringLiteral("IB_%1").arg(QLatin1String(release)));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        SetControlRole(label, QAccessible::RadioButton);
    }
    // The two release choices share one hidden radio group, gbRelease, beside their pictures and
    // labels.
    AddHiddenRadioGroup(delayBox, QStringLiteral("gbRelease"),
                        {QStringLiteral("rb_ReleaseStop"), QStringLiteral("rb_ReleaseContinue")});

    AddPicture(page, QStringLiteral("Img_InsertBase"))->hide();
    auto* insertBox = new QWidget(page);
    insertBox->setObjectName(QStringLiteral("Gb_Insert"));
    insertBox->resize(207, 162);
    insertBox->hide();
    auto* actions = new QComboBox(insertBox);
    actions->setObjectName(QStringLiteral("CB_Insert"));
    // Ten empty entries; no text is set for them here.
    for (int i = 0; i < 10; ++i)
        actions->addItem(QString());
    actions->resize(170, 24);
    AddOptionRows(insertBox,
                  {QStringLiteral("InsertRecDelay"), QStringLiteral("InsertDelayTime"),
                   QStringLiteral("InsertNoDelay")},
                  QStringLiteral("gbInsertDelayMode"));
    // Its unit label sits 44 pixels to the right.
    auto* insertDelay = AddEdit(insertBox, QStringLiteral("Edt_InsertDelay"), QStringLiteral("50"));
    insertDelay->setMaxLength(5);
    // Narrowed to 42 after AddEdit's width of 60.
    insertDelay->resize(42, 22);
    AddLabel(insertBox, QStringLiteral("lbl_Delay"));
    AddLabel(insertBox, QStringLiteral("lbl_s_A"));
    // The axis values are plain line edits, not integer edits, and both start at 12; the repeat
    // count is an integer edit starting at 10.
    auto* xValue = new QLineEdit(insertBox);
    xValue->setObjectName(QStringLiteral("edt_XAxisValue"));
    xValue->setText(QStringLiteral("12"));
    auto* yValue = new QLineEdit(insertBox);
    yValue->setObjectName(QStringLiteral("edt_YAxisValue"));
    yValue->setText(QStringLiteral("12"));
    AddEdit(insertBox, QStringLiteral("edt_Repeat"), QStringLiteral("10"));
    for (const char* label : {"lbl_XAxisValue", "lbl_YAxisValue", "lbl_Repeat"})
        AddLabel(insertBox, QString::fromLatin1(label));
    // Img_InsertStart with Btn_InsertStart, Img_OK with Btn_OK and Img_Cancel with Btn_Cancel,
    // built the same way as the page's own buttons.
    for (const char* button : {"InsertStart", "OK", "Cancel"}) {
        AddPicture(insertBox, QStringLiteral("Img_%1").arg(QLatin1String(button)));
        SetControlRole(AddLabel(insertBox, QStringLiteral("Btn_%1").arg(QLatin1String(button))), QAccessible::Button);
    }

    // Created after every other page control, so each menu lies above its siblings; ShowMenu also
    // raises it.
    AddMenu(page, QStringLiteral("Pnl_PCMacro"),
            {QStringLiteral("Btn_NewMacro"), QStringLiteral("Btn_NewName"), QStringLiteral("Btn_DelPCMacro"),
             QStringLiteral("Btn_ImportOne"), QStringLiteral("Btn_Import"), QStringLiteral("Btn_ExportOne"),
             QStringLiteral("Btn_Export")});
    AddMenu(page, QStringLiteral("Pnl_DevContent"),
            {QStringLiteral("Btn_Edit"), QStringLiteral("Btn_Del"), QStringLiteral("Btn_Insert")});
}

}  // namespace orvex
