#pragma once

#include <QObject>
#include <QString>

#include "macro/MacroCodec.h"
#include "macro/MacroRecorder.h"

class QLineEdit;
class QWidget;

namespace orvex {

class LanguageTable;

// The option labels of the macro page: the delay mode of recording
// (IB_RecDelay, IB_DelayTime, IB_NoDelay with Edt_Delay), the delay mode of
// insert recording (IB_InsertRecDelay .. with Edt_InsertDelay) and the
// release mode (IB_ReleaseStop, IB_ReleaseContiue). A click selects the
// hidden radio button and swaps the pictures beside the labels (RdS_E
// selected, RdS_D not); a delay edit is editable only with "Default Delay"
// and is grey otherwise.
class DelayOptions : public QObject {
    Q_OBJECT

public:
    explicit DelayOptions(QWidget* window, QObject* parent = nullptr);

    DelayMode PageMode() const { return m_pageMode; }
    void SetPageMode(DelayMode mode);
    DelayMode InsertMode() const { return m_insertMode; }
    void SetInsertMode(DelayMode mode);
    ReleaseMode Release() const { return m_release; }
    void SetRelease(ReleaseMode mode);

    // A decoded macro's header chooses the page's delay mode; a default
    // delay also fills Edt_Delay.
    void ShowHeader(const DelayHeader& header);

    // What a recording is steered by: the modes and the two delay edits.
    RecordingOptions Recording() const;

    // While recording the delay choice is locked: Gb_Delay disabled and
    // Edt_Delay grey (page), or the insert options grey (insert recording).
    void LockPage(bool locked);
    void LockInsert(bool locked);

    // After an appearance pass: the skin has restyled the edits; the grey
    // ones are made grey again, and the labels get their accessible names.
    void AppearanceApplied(const LanguageTable& language);

Q_SIGNALS:
    void releaseChanged(orvex::ReleaseMode mode);

private:
    struct Group;
    void ShowGroup(const Group& group, DelayMode mode, bool locked);
    void StyleEdit(QLineEdit* edit, bool grey);
    void Show();

    QWidget* m_window;
    DelayMode m_pageMode = DelayMode::Record;
    DelayMode m_insertMode = DelayMode::Record;
    ReleaseMode m_release = ReleaseMode::Stop;
    bool m_pageLocked = false;
    bool m_insertLocked = false;
    QString m_pageEditSheet;
    QString m_insertEditSheet;
};

}  // namespace orvex
