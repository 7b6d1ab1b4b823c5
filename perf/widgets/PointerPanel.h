#pragma once

#include <QObject>

#include "perf/widgets/PageControls.h"

namespace orvex {

class Configurator;

// The pointer settings of the Advanced page: the speed, double-click and
// wheel scales (Img_Spd1..11, Img_DbSpd1..11, Img_ScrSpd1..11), the
// acceleration and one-screen-at-a-time options (lbl_IsControl, lbl_IsScreen
// with their marks and hidden check boxes) and the quiet note lbl_PointerNote
// for a desktop that does not take these settings. Clicks change the state's
// pointer settings as edited; whoever keeps them writes and applies them.
class PointerPanel : public QObject {
    Q_OBJECT

public:
    PointerPanel(QWidget* window, Configurator& state, QObject* parent = nullptr);

    void ApplyLanguage();
    // The note under the scales: empty hides it.
    void ShowNote(const QString& note);

    void MseSpd_OnClick(int step);
    void MseDbSpd_OnClick(int step);
    void MseScrSpd_OnClick(int step);
    void lbl_IsControlClick();
    void lbl_IsScreenClick();

private:
    void Show();

    Configurator& m_state;
    NamedControls m_controls;
};

}  // namespace orvex
