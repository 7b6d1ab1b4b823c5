/*
 * Shows one swatch per named colour, each stacked as a filled rectangle, a frame picture, a click
 * label and a mark picture, then builds the frame from the dialog resources. A click on a label
 * goes through Choose, which sets every mark to the on or off picture and stores the index.
 * Confirm emits that index and closes; the second button clears the choice.
 */
#include "perf/widgets/ColourChoiceDialog.h"

#include "perf/NamedColours.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/DialogFrameDescription.h"
#include "ui/widgets/RectShape.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex {
namespace {

const QString kMarkOff = QStringLiteral("CbS_D");
const QString kMarkOn = QStringLiteral("CbS_E");

}  // namespace

ColourChoiceDialog::ColourChoiceDialog(int languageNumber, QWidget* mainWindow)
    : ColourChoiceDialog(LoadDialogResources(languageNumber), mainWindow)
{
}

ColourChoiceDialog::ColourChoiceDialog(const DialogResources& resources, QWidget* mainWindow)
    : DialogFrame(DialogKind::ColourChoice, mainWindow)
    , m_chosen(kNoNamedColour)
{
    // Names are numbered from 1, colour indices from 0: n = 1 takes NamedColourRgb(0) and
    // Choose(0).
    for (int n = 1; n <= kColourChoiceCount; ++n) {
        // The frame picture lies over the swatch and the click label over both.
        auto* swatch = new TRectShape(ColourChoiceSwatchName(n), this);
        swatch->SetShadow(false);
        const Rgb colour = NamedColourRgb(n - 1);
        swatch->SetBrush(QColor(colour.r, colour.g, colour.b));
        AddPicture(this, ColourChoiceFrameName(n));
        SkinLabel* label = AddLabel(this, ColourChoiceLabelName(n));
        // n is captured by value, so each label chooses its own colour.
        connect(label, &SkinLabel::clicked, this, [this, n] { Choose(n - 1); });
        AddPicture(this, ColourChoiceMarkName(n));
    }
    BuildFrame(resources);
}

void ColourChoiceDialog::Choose(int colourIndex)
{
    // An index matching no n - 1, such as kNoNamedColour, turns every mark off.
    for (int n = 1; n <= kColourChoiceCount; ++n) {
        auto* mark = findChild<SkinPicture*>(ColourChoiceMarkName(n));
        mark->SetPicture(n - 1 == colourIndex ? kMarkOn : kMarkOff);
    }
    m_chosen = colourIndex;
}

void ColourChoiceDialog::ConfirmAction()
{
    Q_EMIT confirmed(m_chosen);
    close();
}

void ColourChoiceDialog::SecondAction()
{
    Choose(kNoNamedColour);
}

}  // namespace orvex
