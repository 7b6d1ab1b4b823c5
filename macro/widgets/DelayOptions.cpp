/*
 * Drives the delay and release option controls of the macro page window, looking each one up by
 * object name whenever it is used. Clicks on the option labels set one of three stored modes. Each
 * setter, lock and appearance pass then calls Show, which rebuilds the radio state, pictures,
 * label checks, read-only state and grey styling from the stored fields. The two delay edits
 * filter typed text, and Recording reads the modes and the filtered edit values. AppearanceApplied
 * must follow each skin pass, because StyleEdit appends the grey background to the sheets captured
 * there.
 */
#include "macro/widgets/DelayOptions.h"

#include <QLineEdit>
#include <QRadioButton>

#include "macro/StepEditFilters.h"
#include "ui/LanguageTable.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex {
namespace {

// The grey of a delay edit that cannot be typed in: colour value 7434610.
constexpr QRgb kLockedEditColour = qRgb(0x72, 0x70, 0x71);

// Row order of every delay group: Record Delay, Default Delay, No Delay.
constexpr DelayMode kModes[] = {DelayMode::Record, DelayMode::Default, DelayMode::None};

// Any mode other than Record or Default maps to row 2, the No Delay row, matching the order of
// kModes.
int RowOf(DelayMode mode)
{
    return mode == DelayMode::Record ? 0 : mode == DelayMode::Default ? 1 : 2;
}

}  // namespace

// One option group: the three row suffixes in kModes order, which ShowGroup prefixes with rb_,
// LED_ and IB_. It also holds the delay edit's name and an optional unit label, which is nullptr
// for the page group.
struct DelayOptions::Group {
    const char* rows[3];
    const char* edit;
    const char* unit;  // the unit label greyed with the edit, if any
};

namespace {

// The row suffixes of the page and insert groups, shared by the constructor (with IB_) and Show.
const char* const kPageRows[] = {"RecDelay", "DelayTime", "NoDelay"};
const char* const kInsertRows[] = {"InsertRecDelay", "InsertDelayTime", "InsertNoDelay"};

}  // namespace

DelayOptions::DelayOptions(QWidget* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
    // Labels missing from the window are skipped, and each lambda keeps its own copy of the row's
    // mode.
    for (int row = 0; row < 3; ++row) {
        const DelayMode mode = kModes[row];
        if (auto* label = window->findChild<SkinLabel*>(QStringLiteral("IB_") + QLatin1String(kPageRows[row])))
            connect(label, &SkinLabel::clicked, this, [this, mode] { SetPageMode(mode); });
        if (auto* label = window->findChild<SkinLabel*>(QStringLiteral("IB_") + QLatin1String(kInsertRows[row])))
            connect(label, &SkinLabel::clicked, this, [this, mode] { SetInsertMode(mode); });
    }
    const std::pair<const char*, ReleaseMode> releases[] = {{"IB_ReleaseStop", ReleaseMode::Stop},
                                                            {"IB_ReleaseContiue", ReleaseMode::Continue}};
    for (const auto& [name, mode] : releases) {
        if (auto* label = window->findChild<SkinLabel*>(QLatin1String(name)))
            connect(label, &SkinLabel::clicked, this, [this, mode = mode] {
                SetRelease(mode);
                Q_EMIT releaseChanged(mode);
            });
    }
    for (const char* name : {"Edt_Delay", "Edt_InsertDelay"}) {
        if (auto* edit = window->findChild<QLineEdit*>(QLatin1String(name))) {
            // The edit is the connection's context, so the connection ends with it. setText runs
            // only when filtering changed the text, and it does not emit textEdited again.
            connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
                const QString held = FilterDelayText(text);
                if (held != text)
                    edit->setText(held);
            });
        }
    }
    // The first Show uses the member defaults (Record, Record, Stop, unlocked) and the still-empty
    // edit sheets.
    Show();
}

void DelayOptions::SetPageMode(DelayMode mode)
{
    m_pageMode = mode;
    Show();
}

void DelayOptions::SetInsertMode(DelayMode mode)
{
    m_insertMode = mode;
    Show();
}

void DelayOptions::SetRelease(ReleaseMode mode)
{
    m_release = mode;
    Show();
}

void DelayOptions::ShowHeader(const DelayHeader& header)
{
    // Only a Default header writes the edit; other modes leave its text as it was.
    if (header.mode == DelayMode::Default) {
        if (auto* edit = m_window->findChild<QLineEdit*>(QStringLiteral("Edt_Delay")))
            edit->setText(QString::number(header.defaultDelayMs));
    }
    SetPageMode(header.mode);
}

RecordingOptions DelayOptions::Recording() const
{
    const auto value = [this](const char* name) {
        const auto* edit = m_window->findChild<QLineEdit*>(QLatin1String(name));
        // A missing edit, or filtered text that is not a number, gives 0.
        return edit ? FilterDelayText(edit->text()).toInt() : 0;
    };
    RecordingOptions options;
    options.pageMode = m_pageMode;
    options.pageDelayMs = value("Edt_Delay");
    options.insertMode = m_insertMode;
    options.insertDelayMs = value("Edt_InsertDelay");
    return options;
}

void DelayOptions::LockPage(bool locked)
{
    m_pageLocked = locked;
    // Locking the page also disables the whole Gb_Delay box, while locking insert only greys the
    // controls through Show.
    if (QWidget* box = m_window->findChild<QWidget*>(QStringLiteral("Gb_Delay")))
        box->setEnabled(!locked);
    Show();
}

void DelayOptions::LockInsert(bool locked)
{
    m_insertLocked = locked;
    Show();
}

void DelayOptions::StyleEdit(QLineEdit* edit, bool grey)
{
    // Edt_Delay uses the page sheet, and any other edit uses the insert sheet.
    const QString& skinSheet = edit->objectName() == QLatin1String("Edt_Delay") ? m_pageEditSheet : m_insertEditSheet;
    const QString sheet = grey ? skinSheet + QStringLiteral(" background: rgb(%1,%2,%3);")
                                                 .arg(qRed(kLockedEditColour))
                                                 .arg(qGreen(kLockedEditColour))
                                                 .arg(qBlue(kLockedEditColour))
                               : skinSheet;
    // setStyleSheet is skipped when the sheet is already the same.
    if (edit->styleSheet() != sheet)
        edit->setStyleSheet(sheet);
}

void DelayOptions::ShowGroup(const Group& group, DelayMode mode, bool locked)
{
    for (int row = 0; row < 3; ++row) {
        // Exactly one row per group is selected, the row RowOf gives for the mode.
        const bool selected = RowOf(mode) == row;
        const QString name = QLatin1String(group.rows[row]);
        if (auto* radio = m_window->findChild<QRadioButton*>(QStringLiteral("rb_") + name))
            radio->setChecked(selected);
        if (auto* picture = m_window->findChild<SkinPicture*>(QStringLiteral("LED_") + name))
            picture->SetPicture(selected ? QStringLiteral("RdS_E") : QStringLiteral("RdS_D"));
        if (auto* label = m_window->findChild<SkinLabel*>(QStringLiteral("IB_") + name)) {
            SetControlChecked(label, selected);
            // A locked group disables all three of its labels.
            label->setEnabled(!locked);
        }
    }
    // For example, Default while locked still leaves the edit read-only and grey; only Default
    // unlocked makes it editable.
    const bool editable = mode == DelayMode::Default && !locked;
    if (auto* edit = m_window->findChild<QLineEdit*>(QLatin1String(group.edit))) {
        edit->setReadOnly(!editable);
        StyleEdit(edit, !editable);
    }
    // The page group has no unit label.
    if (group.unit) {
        if (QWidget* unit = m_window->findChild<QWidget*>(QLatin1String(group.unit)))
            unit->setEnabled(editable);
    }
}

void DelayOptions::Show()
{
    // Both group tables are built once, on the first Show.
    static const Group page{{kPageRows[0], kPageRows[1], kPageRows[2]}, "Edt_Delay", nullptr};
    static const Group insert{{kInsertRows[0], kInsertRows[1], kInsertRows[2]}, "Edt_InsertDelay", "lbl_s_A"};
    ShowGroup(page, m_pageMode, m_pageLocked);
    ShowGroup(insert, m_insertMode, m_insertLocked);
    const std::pair<const char*, ReleaseMode> releases[] = {{"ReleaseStop", ReleaseMode::Stop},
                                                            {"ReleaseContiue", ReleaseMode::Continue}};
    for (const auto& [name, mode] : releases) {
        const bool selected = m_release == mode;
        if (auto* picture = m_window->findChild<SkinPicture*>(QStringLiteral("Img_") + QLatin1String(name)))
            picture->SetPicture(selected ? QStringLiteral("RdS_E") : QStringLiteral("RdS_D"));
        if (auto* label = m_window->findChild<SkinLabel*>(QStringLiteral("IB_") + QLatin1String(name)))
            SetControlChecked(label, selected);
    }
    const char* releaseRadio = m_release == ReleaseMode::Stop ? "rb_ReleaseStop" : "rb_ReleaseContinue";
    if (auto* radio = m_window->findChild<QRadioButton*>(QLatin1String(releaseRadio)))
        radio->setChecked(true);
}

void DelayOptions::AppearanceApplied(const LanguageTable& language)
{
    // The skin pass has just styled the edits: that is their edit colour.
    if (auto* edit = m_window->findChild<QLineEdit*>(QStringLiteral("Edt_Delay")))
        m_pageEditSheet = edit->styleSheet();
    if (auto* edit = m_window->findChild<QLineEdit*>(QStringLiteral("Edt_InsertDelay")))
        m_insertEditSheet = edit->styleSheet();
    // The page's own option labels carry no caption (their texts are printed
    // on the page picture); screen readers get the texts as names.
    const std::pair<const char*, const char*> names[] = {
        {"IB_RecDelay", "Str414"},    {"IB_DelayTime", "Str415"},      {"IB_NoDelay", "Str416"},
        {"IB_ReleaseStop", "Str436"}, {"IB_ReleaseContiue", "Str437"},
    };
    // Controls that are not in the window are skipped.
    for (const auto& [control, key] : names) {
        if (QWidget* label = m_window->findChild<QWidget*>(QLatin1String(control)))
            label->setAccessibleName(language.text(QLatin1String(key)));
    }
    // Show lays the grey background back over the freshly captured skin sheets.
    Show();
}

}  // namespace orvex
