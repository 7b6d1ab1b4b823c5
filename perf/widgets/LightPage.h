#pragma once

#include <QObject>

#include "perf/widgets/PageControls.h"
#include "perf/widgets/PerfPageContext.h"

namespace orvex {

class Configurator;

// The Light page gbPage3: the option marks (LED on/off, M+CPI, L+CPI, key
// mode remembered), the seven controller LED modes, the speed and LED count
// scales and the key-mode colour swatches. Its labels set the engineer
// settings through the application state; what the page shows always
// follows the state, so the engineer page and this page stay in step.
class LightPage : public QObject {
    Q_OBJECT

public:
    LightPage(QWidget* window, Configurator& state, PerfPageContext context, QObject* parent = nullptr);

    // The page's part of the image refresh.
    void RefreshUI();
    void ApplyLanguage();

    // lbl_MCULEDMode1Click .. 7, MCULEDStep_OnClick, MCULEDNum_OnClick.
    void ChooseMode(int mode);
    void MCULEDStep_OnClick(int segment);
    void MCULEDNum_OnClick(int segment);
    // IB_Mode1Color_0Click, IB_Mode2Color_0Click.
    void PickKeyModeColour(int mode);

private:
    void Connect();
    void Show();

    Configurator& m_state;
    PerfPageContext m_context;
    NamedControls m_controls;
};

}  // namespace orvex
