/*
 * Builds the frame shared by the small dialogs. The constructor creates the background first, then
 * the title, and then three buttons, each made of a picture with a clickable label over it. The
 * concrete dialog then adds its input controls and calls BuildFrame. BuildFrame loads the pictures
 * and cuts the window to the background's shape. It then sizes and centres the window over the
 * main window before laying out the controls and writing their texts. Each button label swaps its
 * picture among numbered states as the mouse enters, leaves and clicks.
 */
#include "ui/widgets/DialogFrame.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <stdexcept>

#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/DialogFrameDescription.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"
#include "ui/widgets/SkinPictures.h"

namespace orvex {
namespace {

const QString kButtonPictures = QStringLiteral("BtnS");
const QString kClosePictures = QStringLiteral("ExitS");

// For example, ("BtnS", 2) gives "BtnS_02". ConnectButton uses state 1 when the mouse leaves (it
// is also the loaded state), 2 when it enters and 3 when it presses.
QString StatePicture(const QString& set, int state)
{
    return QStringLiteral("%1_0%2").arg(set).arg(state);
}

}  // namespace

// Both parts are read again on every call. Their exceptions reach the caller before any dialog is
// built from them.
DialogResources LoadDialogResources(int languageNumber)
{
    return DialogResources{LoadLayoutSection(languageNumber), LoadLanguageTable(languageNumber)};
}

QPoint DialogPosition(DialogKind kind, const QRect& mainWindow, const QSize& dialog)
{
    // Integer division rounds toward zero, also when the dialog is the larger.
    const int left = mainWindow.x() + (mainWindow.width() - dialog.width()) / 2;
    // For example, a main window at 100,50 of 800x600 and a dialog of 300x200 give 350,250. The
    // combination-key dialog adds its extraTop of 40, giving 350,290. A dialog 301 wide over a
    // 200-wide window gives an offset of -101/2, which is -50.
    const int top = mainWindow.y() + (mainWindow.height() - dialog.height()) / 2;
    return {left, top + DescribeDialog(kind).extraTop};
}

// The Tool flag makes the dialog a window of its own, while mainWindow stays its parent.
DialogFrame::DialogFrame(DialogKind kind, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_kind(kind)
    , m_description(DescribeDialog(kind))
    , m_mainWindow(mainWindow)
{
    setObjectName(QString::fromLatin1(m_description.formName));
    setWindowModality(Qt::NonModal);
    // Because of this attribute, close() from the close button, Escape or a confirm action deletes
    // the frame.
    setAttribute(Qt::WA_DeleteOnClose);

    // Created first, so everything else lies on the background.
    m_background = AddPicture(this, QString::fromLatin1(m_description.background));

    auto* title = new QLabel(this);
    title->setObjectName(QString::fromLatin1(m_description.title));
    // The title has a transparent background, so the Msg picture shows under it. Plain text shows
    // the language strings as they are.
    title->setAttribute(Qt::WA_TranslucentBackground);
    title->setTextFormat(Qt::PlainText);
    m_title = title;

    // Each label is created after its picture, so it lies above the picture and takes the mouse.
    // LoadPictures gives the label the size of its picture.
    m_confirmPicture = AddPicture(this, QStringLiteral("Img_Confirm"));
    m_confirmLabel = AddLabel(this, QStringLiteral("IB_Confirm"));
    m_secondPicture = AddPicture(this, QStringLiteral("Img_Cancel"));
    m_secondLabel = AddLabel(this, QStringLiteral("IB_Cancel"));
    m_closePicture = AddPicture(this, QStringLiteral("Img_Close"));
    m_closeLabel = AddLabel(this, QStringLiteral("IB_Close"));

    ConnectButton(m_confirmLabel, m_confirmPicture, kButtonPictures, &DialogFrame::ConfirmClicked);
    ConnectButton(m_secondLabel, m_secondPicture, kButtonPictures, &DialogFrame::SecondClicked);
    ConnectButton(m_closeLabel, m_closePicture, kClosePictures, &DialogFrame::CloseClicked);
}

// The lambdas use this frame as their context, so the connections end when the frame is deleted.
// On a click, the pressed picture is set before the action runs.
void DialogFrame::ConnectButton(SkinLabel* label, SkinPicture* picture, const QString& pictureSet,
                                void (DialogFrame::*action)())
{
    connect(label, &SkinLabel::entered, this,
            [picture, pictureSet] { picture->SetPicture(StatePicture(pictureSet, 2)); });
    connect(label, &SkinLabel::left, this,
            [picture, pictureSet] { picture->SetPicture(StatePicture(pictureSet, 1)); });
    connect(label, &SkinLabel::clicked, this, [this, picture, pictureSet, action] {
        picture->SetPicture(StatePicture(pictureSet, 3));
        (this->*action)();
    });
}

// The order matters. The background picture must be loaded before the mask and the size, which
// come from it, and the size must be set before placing the dialog, which centres it by its size.
// ApplyLayout sets the fonts that ApplyTexts then gives a family and sizes the title to.
void DialogFrame::BuildFrame(const DialogResources& resources)
{
    LoadPictures();
    ShapeToBackground();
    resize(m_background->size());
    PlaceOverMainWindow();
    if (m_description.edit) {
        if (auto* edit = findChild<QLineEdit*>(QString::fromLatin1(m_description.edit)))
            edit->setAlignment(Qt::AlignCenter);
    }
    ApplyLayout(resources.layout);
    if (m_description.colourChoices)
        PlaceColourChoices(resources.layout);
    ApplyTexts(resources.language);
}

// Focus is given after the window is shown and activated, so the input takes keyboard focus in the
// now active window.
void DialogFrame::Open()
{
    show();
    raise();
    activateWindow();
    if (m_focusInput)
        m_focusInput->setFocus(Qt::OtherFocusReason);
}

void DialogFrame::LoadPictures()
{
    m_background->SetPicture(QStringLiteral("Msg"));
    for (SkinPicture* button : {m_confirmPicture, m_secondPicture})
        button->SetPicture(StatePicture(kButtonPictures, 1));
    m_closePicture->SetPicture(StatePicture(kClosePictures, 1));
    // Each clickable label covers exactly its button's picture.
    m_confirmLabel->resize(m_confirmPicture->size());
    m_secondLabel->resize(m_secondPicture->size());
    m_closeLabel->resize(m_closePicture->size());

    // The hover and pressed pictures are looked up now, so that a missing one
    // stops the building of the dialog instead of failing under the mouse.
    for (const QString& set : {kButtonPictures, kClosePictures}) {
        SkinPixmap(StatePicture(set, 2));
        SkinPixmap(StatePicture(set, 3));
    }

    // Only the colour dialog has colour choices to picture.
    if (!m_description.colourChoices)
        return;
    // CbS_E is only looked up here, for the same early failure as the hover and pressed pictures.
    SkinPixmap(QStringLiteral("CbS_E"));
    for (int n = 1; n <= kColourChoiceCount; ++n) {
        auto* frame = findChild<SkinPicture*>(ColourChoiceFrameName(n));
        auto* label = findChild<QWidget*>(ColourChoiceLabelName(n));
        auto* swatch = findChild<QWidget*>(ColourChoiceSwatchName(n));
        auto* mark = findChild<SkinPicture*>(ColourChoiceMarkName(n));
        // If the colour dialog did not create all four controls of each choice before BuildFrame,
        // building stops here. This is also why PlaceColourChoices can use them without checks.
        if (!frame || !label || !swatch || !mark)
            throw std::logic_error("colour dialog without its colour choice controls");
        frame->SetPicture(QStringLiteral("Col_F"));
        // The click label and the colour shape take the frame's size, and PlaceColourChoices steps
        // across the row by that width.
        label->resize(frame->size());
        swatch->resize(frame->size());
        mark->SetPicture(QStringLiteral("CbS_D"));
    }
}

void DialogFrame::ShapeToBackground()
{
    // setMask limits both painting and mouse input to the region built from the background
    // picture.
    setMask(SkinPictureOutline(m_background->Picture()));
}

// The position is taken from the main window's top-level frame. Without a main window it comes
// from the primary screen's free area. With neither, the rectangle is empty at 0,0, so the dialog
// is centred on that point.
void DialogFrame::PlaceOverMainWindow()
{
    QRect mainRect;
    if (m_mainWindow) {
        mainRect = m_mainWindow->window()->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        mainRect = screen->availableGeometry();
    }
    move(DialogPosition(m_kind, mainRect, size()));
}

}  // namespace orvex
