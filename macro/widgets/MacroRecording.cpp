/*
 * Runs live recording for the macro page. Btn_Start records a new script for the selected library
 * macro, and Btn_InsertStart records steps into the open insert panel at the chosen step. While
 * either runs, the lists are disabled, the menus are closed and an input listener is enabled. Each
 * input goes to the recorder, whose steps go into the page's MacroEditor and step list. A plain
 * recording is encoded and stored in the library when it ends; an insertion stays in the editor's
 * script. The recorder's insert mode tells which one is running, and each start button ignores a
 * click meant for the other.
 */
#include "macro/widgets/MacroRecording.h"

#include <QCursor>
#include <QListWidget>

#include "app/Configurator.h"
#include "macro/widgets/DelayOptions.h"
#include "macro/widgets/InsertPanel.h"
#include "macro/widgets/MacroPage.h"
#include "macro/widgets/MacroPageNames.h"
#include "macro/widgets/StepList.h"
#include "platform/InputListener.h"
#include "ui/widgets/ButtonFamilies.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {
namespace {

// The buttons over which the left button is not recorded: the click that
// stops a recording lands on one of them.
constexpr const char* kRecordButtons[] = {"Btn_Start", "Btn_New", "Btn_InsertStart"};

}  // namespace

// Hovering over any record button sets m_hovered, and Take checks this flag together with the
// pointer's position.
MacroRecording::MacroRecording(MacroPage& page)
    : QObject(&page)
    , m_page(page)
{
    QWidget& window = page.Window();
    for (const char* name : kRecordButtons) {
        auto* label = FindControl<SkinLabel>(&window, QLatin1String(name));
        if (!label)
            continue;
        connect(label, &SkinLabel::entered, this, [this] { m_hovered = true; });
        connect(label, &SkinLabel::left, this, [this] { m_hovered = false; });
    }
    if (auto* label = FindControl<SkinLabel>(&window, QStringLiteral("Btn_Start")))
        connect(label, &SkinLabel::clicked, this, &MacroRecording::StartClicked);
    if (auto* label = FindControl<SkinLabel>(&window, QStringLiteral("Btn_InsertStart")))
        connect(label, &SkinLabel::clicked, this, &MacroRecording::InsertStartClicked);
    if (auto* note = FindControl<QLabel>(&window, QStringLiteral("lbl_RecordNote")))
        note->setStyleSheet(QStringLiteral("color: rgb(255, 184, 77);"));
}

// The listener is disabled before it is destroyed with this object.
MacroRecording::~MacroRecording()
{
    if (m_listener)
        m_listener->SetEnabled(false);
}

void MacroRecording::SetInputListener(std::unique_ptr<InputListener> listener)
{
    if (m_listener)
        m_listener->SetEnabled(false);
    m_listener = std::move(listener);
    if (m_listener)
        connect(m_listener.get(), &InputListener::input, this, &MacroRecording::Take);
}

void MacroRecording::Listen(bool on)
{
    // The listener is created on the first start when none has been given.
    if (!m_listener && on)
        SetInputListener(CreateInputListener());
    if (m_listener)
        m_listener->SetEnabled(on);
    // Said on the page while only our own window is heard.
    if (auto* note = FindControl<QLabel>(&m_page.Window(), QStringLiteral("lbl_RecordNote"))) {
        SetLabelText(note, RecordingNote(m_page.State().LanguageNumber()));
        // Shown only while listening with a listener that cannot see other windows.
        note->setVisible(on && m_listener && !m_listener->SeesOtherWindows());
    }
}

void MacroRecording::SetCaption(const char* button, bool recording)
{
    auto* label = FindControl<SkinLabel>(&m_page.Window(), QLatin1String(button));
    m_page.Families().SetCaption(label, m_page.State().Text(recording ? QStringLiteral("Str401") : QStringLiteral("Str400")));
}

void MacroRecording::LockMacroLists(bool locked)
{
    for (const char* name : {"LB_PCMacroName", "LB_macro"}) {
        if (QWidget* list = FindControl<QWidget>(&m_page.Window(), QLatin1String(name)))
            list->setEnabled(!locked);
    }
    // Locking or unlocking closes both pop-up menus and lets UpdateButtons set New and Record
    // again.
    m_page.ClearMacro();
    m_page.UpdateButtons();
}

bool MacroRecording::OverRecordButtons() const
{
    const QPoint pointer = QCursor::pos();
    for (const char* name : kRecordButtons) {
        const QWidget* button = FindControl<QWidget>(&m_page.Window(), QLatin1String(name));
        if (button && button->isVisible() && QRect(button->mapToGlobal(QPoint(0, 0)), button->size()).contains(pointer))
            return true;
    }
    return false;
}

void MacroRecording::StartClicked()
{
    if (auto* picture = FindControl<SkinPicture>(&m_page.Window(), QStringLiteral("Img_Start")))
        picture->SetPicture(QStringLiteral("MacroS_03"));
    // During an insertion Record does nothing, and without a selected macro it starts nothing.
    if (Active()) {
        if (!m_recorder.InsertMode())
            Stop();
        return;
    }
    if (m_page.MacroRow() >= 0)
        Start();
}

void MacroRecording::InsertStartClicked()
{
    if (Active()) {
        if (m_recorder.InsertMode())
            StopInsert();
        return;
    }
    StartInsert();
}

void MacroRecording::Start()
{
    // The macro row is kept at the start, because the lists are locked and may be refilled before
    // Stop stores into it.
    m_macroRow = m_page.MacroRow();
    m_page.ClearMacro();
    m_page.Editor().Clear();
    m_page.ShowSteps(-1);
    m_recorder.Start(m_page.Options().Recording());
    SetCaption("Btn_Start", true);
    m_page.Options().LockPage(true);
    LockMacroLists(true);
    Listen(true);
}

void MacroRecording::Stop()
{
    Listen(false);
    m_recorder.Stop();
    SetCaption("Btn_Start", false);
    m_page.Options().LockPage(false);
    // Encoded after the recorder has stopped, then stored in the kept row with the last step
    // selected; an unchanged script stores nothing.
    const StepChange change = m_page.Editor().Encode();
    LockMacroLists(false);
    if (m_macroRow >= 0 && change.changed)
        m_page.StoreRecord(m_macroRow, change.record, m_page.Editor().StepCount() - 1);
    // A read of the mouse meanwhile refills the library list: the macro
    // recorded stays the selected one.
    auto* list = FindControl<QListWidget>(&m_page.Window(), QStringLiteral("LB_PCMacroName"));
    if (list && m_macroRow >= 0 && list->currentRow() != m_macroRow)
        list->setCurrentRow(m_macroRow);
    Q_EMIT stopped();
}

void MacroRecording::StartInsert()
{
    const int macroRow = m_page.MacroRow();
    const int row = m_page.StepRow();
    if (macroRow < 0 || row < 0 || !m_page.Insert().IsOpen() || !m_page.Insert().RecordsKeys())
        return;
    // The length of the script as it stands: steps recorded before into the
    // open panel count as well.
    const int lengthByte = MacroScriptToBuf(m_page.Editor().Script()).stepBytes + 1;
    if (!m_recorder.StartInsert(m_page.Options().Recording(), lengthByte))
        return;
    m_macroRow = macroRow;
    // Inserting after step 2 starts at row 3; inserting before it starts at row 2.
    m_insertRow = m_page.Insert().InsertsAfter() ? row + 1 : row;
    SetCaption("Btn_InsertStart", true);
    m_page.Insert().SetRecording(true);
    LockMacroLists(true);
    Listen(true);
}

// Unlike Stop, nothing is encoded or stored: the inserted steps stay in the editor's script.
void MacroRecording::StopInsert()
{
    Listen(false);
    m_recorder.Stop();
    SetCaption("Btn_InsertStart", false);
    m_page.Insert().SetRecording(false);
    LockMacroLists(false);
    Q_EMIT stopped();
}

void MacroRecording::Take(const RecorderInput& input)
{
    if (!Active())
        return;
    // Only button inputs update the left-button filter, using the hover flag or the pointer's
    // place at that moment.
    if (input.kind == RecorderInput::Kind::ButtonDown || input.kind == RecorderInput::Kind::ButtonUp)
        m_recorder.SetIgnoreLeftButton(m_hovered || OverRecordButtons());
    const bool insert = m_recorder.InsertMode();
    const RecordedSteps steps = m_recorder.Take(input);
    MacroEditor& editor = m_page.Editor();
    if (steps.header)
        editor.SetHeader(*steps.header);
    if (!steps.lines.isEmpty()) {
        if (insert) {
            // Each inserted line advances the insert row: from row 3, two lines fill rows 3 and 4,
            // the next goes at 5, and row 4 is selected.
            editor.InsertSteps(m_insertRow, steps.lines);
            m_insertRow += int(steps.lines.size());
            m_page.ShowSteps(m_insertRow - 1);
        } else {
            editor.AppendSteps(steps.lines);
            m_page.ShowSteps(editor.StepCount() - 1);
        }
    }
    // The recorder can end the recording itself; the matching stop runs after its steps are
    // placed.
    if (steps.stop) {
        if (insert)
            StopInsert();
        else
            Stop();
    }
}

void MacroRecording::AppearanceApplied()
{
    if (!Active())
        return;
    // After a language switch, the running button gets its recording caption and the note gets its
    // text in the new language.
    SetCaption(m_recorder.InsertMode() ? "Btn_InsertStart" : "Btn_Start", true);
    if (auto* note = FindControl<QLabel>(&m_page.Window(), QStringLiteral("lbl_RecordNote")))
        SetLabelText(note, RecordingNote(m_page.State().LanguageNumber()));
}

}  // namespace orvex
