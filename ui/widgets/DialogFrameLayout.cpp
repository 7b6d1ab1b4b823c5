// The layout and text half of the dialog frame: places, fonts and colours
// from the layout variant, texts and font family from the language table.
#include "ui/widgets/DialogFrame.h"

#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

#include "ui/widgets/DialogFrameDescription.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/SkinLayout.h"
#include "ui/widgets/SkinPicture.h"
#include "ui/widgets/SkinPlacer.h"

namespace orvex {
namespace {

// For example, Key("MNT", "_X") gives "MNT_X".
QString Key(const char* prefix, const char* suffix)
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(suffix);
}

// The names come in the order of DialogModifierBoxes, which is the modifier mask order.
QStringList ModifierBoxNames()
{
    QStringList names;
    for (const DialogCheckBox& box : DialogModifierBoxes())
        names << QString::fromLatin1(box.name);
    return names;
}

// The gap between neighbouring colour choices and between a frame and its
// selection mark.
constexpr int kColourChoiceGap = 20;
constexpr int kSelectionMarkGap = 8;

}  // namespace

// Every font size is an offset from the one Size key. For example, a size of 9 gives the title 14,
// the edit 12, the buttons 10 and the modifier boxes 9.
void DialogFrame::ApplyLayout(const LayoutSection& layout)
{
    const DialogFrameDescription& d = m_description;
    SkinPlacer placer(this, layout);
    const QString title = QString::fromLatin1(d.title);
    const QString edit = d.edit ? QString::fromLatin1(d.edit) : QString();
    const QStringList buttonLabels = {m_confirmLabel->objectName(), m_secondLabel->objectName()};
    const QStringList boxes = d.modifierBoxes ? ModifierBoxNames() : QStringList();

    const int size = placer.Int(QString::fromLatin1(d.sizeKey));
    placer.FontSize({title}, size + 5);
    if (d.edit)
        placer.FontSize({edit}, size + 3);
    placer.FontSize(buttonLabels, size + 1);
    placer.FontSize(boxes, size);

    // The title, buttons and boxes share one colour. The edit gets a colour only when the dialog
    // names an input colour key, and the colour dialog names none.
    placer.FontColour(QStringList{title} + buttonLabels + boxes,
                      placer.Colour(QString::fromLatin1(d.colourKey)));
    if (d.edit && d.inputColourKey)
        placer.FontColour({edit}, placer.Colour(QString::fromLatin1(d.inputColourKey)));

    // The layout keys are read in this order, so the first missing one named by the description
    // stops the building, as BuildFrame promises.
    placer.Move(title, placer.Int(Key(d.titlePlace, "_X")), placer.Int(Key(d.titlePlace, "_Y")));
    if (d.edit) {
        const int x = placer.Int(Key(d.inputPlace, "_X"));
        const int y = placer.Int(Key(d.inputPlace, "_Y"));
        const int width = placer.Int(Key(d.inputPlace, "_W"));
        QWidget* editControl = placer.Find(edit);
        // If the dialog did not create its edit under the described name, building stops here.
        if (!editControl)
            throw std::logic_error("dialog without its edit: " + edit.toStdString());
        // The height comes from sizeHint, which depends on the edit's font. That is why the font
        // sizes are set above, before this call.
        editControl->setGeometry(x, y, width, editControl->sizeHint().height());
    }
    if (d.modifierBoxes) {
        for (const DialogCheckBox& box : DialogModifierBoxes()) {
            placer.Move(QString::fromLatin1(box.name), placer.Int(Key(box.placeKey, "_X")),
                        placer.Int(Key(box.placeKey, "_Y")));
        }
    }
    // PictureButton places each picture together with its clickable label at the same point.
    placer.PictureButton(m_confirmPicture->objectName(), m_confirmLabel->objectName(),
                         placer.Int(Key(d.confirmPlace, "_X")), placer.Int(Key(d.confirmPlace, "_Y")));
    placer.PictureButton(m_secondPicture->objectName(), m_secondLabel->objectName(),
                         placer.Int(Key(d.secondPlace, "_X")), placer.Int(Key(d.secondPlace, "_Y")));
    placer.PictureButton(m_closePicture->objectName(), m_closeLabel->objectName(),
                         placer.Int(Key(d.closePlace, "_X")), placer.Int(Key(d.closePlace, "_Y")));
}

void DialogFrame::PlaceColourChoices(const LayoutSection& layout)
{
    const DialogFrameDescription& d = m_description;
    // The colour row starts at the input place, and all choices share its y.
    int x = layout.Integer(Key(d.inputPlace, "_X"));
    const int y = layout.Integer(Key(d.inputPlace, "_Y"));
    for (int n = 1; n <= kColourChoiceCount; ++n) {
        auto* frame = findChild<SkinPicture*>(ColourChoiceFrameName(n));
        auto* label = findChild<QWidget*>(ColourChoiceLabelName(n));
        auto* swatch = findChild<QWidget*>(ColourChoiceSwatchName(n));
        auto* mark = findChild<SkinPicture*>(ColourChoiceMarkName(n));
        label->move(x, y);
        frame->move(x, y);
        swatch->move(x, y);
        // The mark is centred under its frame. For example, a 40-pixel frame and a 16-pixel mark
        // put the mark at x + 12, and at y + 40 + 8 vertically.
        mark->move(x + (frame->width() - mark->width()) / 2, y + frame->height() + kSelectionMarkGap);
        // The next choice starts one label width plus 20 further on. For example, x = 30 with
        // labels 40 wide gives 90, then 150.
        x += label->width() + kColourChoiceGap;
    }
}

// This runs after ApplyLayout, so changing only the family here keeps the point sizes set there.
void DialogFrame::ApplyTexts(const LanguageTable& language)
{
    const DialogFrameDescription& d = m_description;
    QLabel* title = m_title;
    title->setText(language.text(QString::fromLatin1(d.titleText)));
    m_confirmLabel->setText(language.text(QString::fromLatin1(d.confirmText)));
    m_secondLabel->setText(language.text(QString::fromLatin1(d.secondText)));

    QList<QWidget*> familyTakers = {title, m_confirmLabel, m_secondLabel};
    if (d.edit)
        familyTakers << findChild<QWidget*>(QString::fromLatin1(d.edit));
    QList<QWidget*> boxes;
    if (d.modifierBoxes) {
        for (const QString& name : ModifierBoxNames())
            boxes << findChild<QWidget*>(name);
        familyTakers << boxes;
    }
    // An empty font name leaves every control with the family it already had.
    const QString family = language.fontName();
    if (!family.isEmpty()) {
        for (QWidget* w : familyTakers) {
            // The control's own font is copied, so its size survives and only the family changes.
            QFont font = w->font();
            font.setFamily(family);
            w->setFont(font);
        }
    }

    // Title and boxes size themselves to their text, as their captions
    // differ in length between the languages.
    title->adjustSize();
    for (QWidget* box : boxes)
        box->adjustSize();
    // NameControls reads the captions set above and the title's text, so it must come last.
    NameControls(language);
}

}  // namespace orvex
