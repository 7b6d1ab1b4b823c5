#pragma once

#include <QObject>
#include <QPointer>

#include "perf/widgets/ColourChoiceDialog.h"
#include "perf/widgets/PageControls.h"
#include "perf/widgets/PerfPageContext.h"

namespace orvex {

class Configurator;

// The Advanced page gbPage2 apart from the pointer settings: the CPI levels
// (level labels lbl_DPI1..7, current-level marks Img_DPI1..7, value scales
// Img_DPIn_1..11 and value labels), the AIM scale, the colour swatches of the
// levels with their click labels, and the fire key edits Edt_Repeat1 and
// Edt_DelayTime1. It shows the application state and changes it only through
// the state's operations; the engineer page follows from there.
class AdvancedPage : public QObject {
    Q_OBJECT

public:
    AdvancedPage(QWidget* window, Configurator& state, PerfPageContext context, QObject* parent = nullptr);

    // The page's part of the image refresh: the CPI levels, the colour
    // swatches, the fire key edits from the stored bytes, the AIM value.
    void RefreshUI();
    // Texts and accessible names of the current language.
    void ApplyLanguage();

    // The handlers, by the level n (1..7) and segment j (1..11) clicked.
    void DPILevel_OnClick(int level);
    void CurrentDPI_OnClick(int level);
    void DPIValue_OnClick(int level, int segment);
    void AIMKeyVlaue_OnClick(int segment);
    void lbl_DPIColClick(int level);

    // The colour dialog TForm4 while it is open.
    ColourChoiceDialog* ColourDialog() const { return m_colourDialog; }

private:
    void Connect();
    void ShowLevels();
    void ShowAim();
    void ShowSwatches();
    void FollowFireKey();
    void Edt_Repeat1Edited(bool finished);
    void Edt_DelayTime1Edited();
    void RefreshNormalLEDColor(int level, int colourIndex);

    QWidget* m_window;
    Configurator& m_state;
    PerfPageContext m_context;
    NamedControls m_controls;
    QPointer<ColourChoiceDialog> m_colourDialog;
};

// The fixed message of an AIM value chosen without an AIM key.
inline constexpr char kNoAimKeyMessage[] = "Please select a AIM Key in Profile!";

}  // namespace orvex
