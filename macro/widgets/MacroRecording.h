#pragma once

#include <QObject>

#include <memory>

#include "macro/MacroRecorder.h"

class QLabel;

namespace orvex {

class InputListener;
class MacroPage;

// Record and Stop (Btn_Start) and the insert panel's Record (Btn_InsertStart):
// the recorder hears the input listener while a recording runs and its
// steps reach the script on the UI thread in the order of the events. While
// recording, the library list, the step list and New Macro are locked
// (LockMacroLists); a recording stops at Stop or at the recorder's limits.
class MacroRecording : public QObject {
    Q_OBJECT

public:
    explicit MacroRecording(MacroPage& page);
    ~MacroRecording() override;

    void SetInputListener(std::unique_ptr<InputListener> listener);
    InputListener* Listener() const { return m_listener.get(); }
    const MacroRecorder& Recorder() const { return m_recorder; }

    // A recording or an insert recording runs.
    bool Active() const { return m_recorder.Recording(); }

    // Btn_StartClick / Btn_InsertStartClick: start or stop by the caption.
    void StartClicked();
    void InsertStartClicked();

    // One event of the listener.
    void Take(const RecorderInput& input);

    // After an appearance pass: the captions of the running recording.
    void AppearanceApplied();

Q_SIGNALS:
    // A recording (or an insert recording) ended and its steps are in the
    // script (and, for a recording, stored).
    void stopped();

private:
    void Start();
    void Stop();
    void StartInsert();
    void StopInsert();
    void Listen(bool on);
    // LockMacroLists / UnlockMacroLists.
    void LockMacroLists(bool locked);
    void SetCaption(const char* button, bool recording);
    // Whether a left-button event is the click on Record, Stop or New.
    bool OverRecordButtons() const;

    MacroPage& m_page;
    MacroRecorder m_recorder;
    std::unique_ptr<InputListener> m_listener;
    int m_macroRow = -1;      // the macro being recorded into
    int m_insertRow = 0;      // where the next inserted line goes
    bool m_hovered = false;   // the pointer is over Record, New or the insert Record
};

}  // namespace orvex
