#pragma once

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "WindowFixture.h"
#include "macro/MacroLibrary.h"
#include "macro/widgets/LibraryNameLists.h"
#include "macro/widgets/MacroPage.h"
#include "macro/widgets/MacroRecording.h"
#include "macro/widgets/StepList.h"
#include "platform/InputListener.h"

namespace orvex::testing {

// A listener the test speaks through, as the desktop would.
class FakeInputListener : public InputListener {
public:
    void SetEnabled(bool on) override { enabled = on; }
    bool Enabled() const override { return enabled; }
    bool SeesOtherWindows() const override { return seesOtherWindows; }

    void Key(bool down, int virtualKey, qint64 ms) { Q_EMIT input(RecorderInput::Key(down, virtualKey, ms)); }
    void Button(bool down, RecordedButton button, qint64 ms)
    {
        Q_EMIT input(RecorderInput::Button(down, button, ms));
    }
    // A press and a release 100 ms later.
    void Tap(int virtualKey, qint64 ms)
    {
        Key(true, virtualKey, ms);
        Key(false, virtualKey, ms + 100);
    }

    bool enabled = false;
    bool seesOtherWindows = true;
};

// The real window with the built-in library freshly in its file and in the
// library list, file dialogs answered by the test, and a fake listener.
class MacroPageTest : public WindowTest {
protected:
    void SetUp() override
    {
        // Every test starts from the built-in library.
        QFile::remove(LibraryFilePath(QString()));
        WindowTest::SetUp();
        RefreshPCMacroName(window.get(), state->Library());
        Page().SetFileChooser([this](MacroPage::FileRequest request) {
            requests << request;
            return chosenFile;
        });
        auto listener = std::make_unique<FakeInputListener>();
        input = listener.get();
        Page().SetInputListener(std::move(listener));
    }

    MacroPage& Page() const { return controller->Macros(); }
    QListWidget* Library() const { return Find<QListWidget>(QStringLiteral("LB_PCMacroName")); }
    StepList* StepRows() const { return Find<StepList>(QStringLiteral("LB_macro")); }

    void SelectMacro(int row) const { Library()->setCurrentRow(row); }
    void SelectStep(int row) const { StepRows()->setCurrentRow(row); }

    // The texts the step list shows.
    QStringList RowTexts() const
    {
        QStringList texts;
        for (int i = 0; i < StepRows()->count(); ++i)
            texts << StepRows()->item(i)->text();
        return texts;
    }
    QStringList StepLines() const { return Page().Editor().Script().lines.mid(1); }

    // Gives library macro row these steps (stored as a library change) and
    // selects it.
    void GiveSteps(int row, const QStringList& steps, ReleaseMode mode = ReleaseMode::Continue)
    {
        MacroScript script;
        script.lines = QStringList{QStringLiteral("10")} + steps;
        script.releaseMode = mode;
        const EncodeResult encoded = MacroScriptToBuf(script);
        ASSERT_TRUE(encoded.fits);
        state->ChangeLibrary([&](MacroLibrary& library) { return library.SetRecord(row, encoded.record); });
        SelectMacro(-1);
        SelectMacro(row);
    }

    MacroRecord StoredRecord(int row) const { return state->Library().Record(row); }
    QByteArray LibraryFile() const
    {
        QFile file(state->LibraryPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The file holds exactly what the library holds.
    void ExpectFileSaved() const { EXPECT_EQ(LibraryFile(), state->Library().ToFileBytes()); }

    QStringList MessageTexts() const
    {
        QStringList texts;
        for (QMessageBox* box : Messages())
            texts << box->text();
        return texts;
    }

    // A right press and release on a row of a list (-1: below the last row).
    void RightClick(QListWidget* list, int row) const
    {
        const QPoint at = row >= 0 ? list->visualItemRect(list->item(row)).center()
                                   : list->visualItemRect(list->item(list->count() - 1)).bottomLeft() + QPoint(5, 4);
        QTest::mousePress(list->viewport(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(list->viewport(), Qt::RightButton, Qt::NoModifier, at);
    }
    bool Shown(const char* name) const { return !Find<QWidget>(QLatin1String(name))->isHidden(); }

    FakeInputListener* input = nullptr;
    QString chosenFile;
    QList<MacroPage::FileRequest> requests;
    QTemporaryDir files;
};

}  // namespace orvex::testing
