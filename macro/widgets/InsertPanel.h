#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QWidget;

namespace orvex {

class DelayOptions;
class LanguageTable;

// The insert panel Gb_Insert, which replaces the delay box Gb_Delay while an
// insertion is prepared: the action list CB_Insert (ten actions, texts by
// position) and the fields each action shows, the background picture and
// the caption of Btn_OK by action, and the value fields with their clamps.
class InsertPanel : public QObject {
    Q_OBJECT

public:
    // The actions of CB_Insert, by position.
    enum Action {
        DelayFront, DelayBack, KeyFront, KeyBack, RepeatStart, RepeatStop,
        XAxisFront, XAxisBack, YAxisFront, YAxisBack,
    };

    InsertPanel(QWidget* window, DelayOptions& options, QObject* parent = nullptr);

    // Shows the panel over its background in place of Gb_Delay, with action 0.
    void Open();
    // CloseInsertPanel: hides the panel and its background, shows Gb_Delay.
    void Close();
    bool IsOpen() const { return m_open; }

    int CurrentAction() const;
    // Whether the action puts its step behind the selected one.
    bool InsertsAfter() const;
    // Whether the action records keys (Insert Key Front / Back).
    bool RecordsKeys() const;
    // The step line OK inserts for every action but the key ones; empty for
    // those.
    QString LineOfAction() const;

    // While insert recording runs, OK and Cancel are disabled and grey.
    void SetRecording(bool recording);

    // After an appearance pass: the OK caption of the action shown.
    void AppearanceApplied(const LanguageTable& language);

private:
    // CB_InsertChange: the fields, picture and OK caption of the action.
    void ShowAction(int action);
    void SetVisible(const char* name, bool visible);

    QWidget* m_window;
    DelayOptions& m_options;
    QComboBox* m_actions = nullptr;
    bool m_open = false;
    QString m_okCaptions[2];  // Str420 (insert), Str421 (store recorded keys)
};

}  // namespace orvex
