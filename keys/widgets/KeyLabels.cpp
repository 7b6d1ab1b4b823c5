/*
 * Puts the function names of each profile's nine buttons on their captions, on the main page and
 * on the engineer key rows, and refills the device macro slot list. Names come from
 * Configurator::KeyFunctionName for each stored code. ShowKeyModeOfImage reads the profile bit of
 * the image, marks that tab and radio button, sets the page in the state and then shows that
 * profile's names.
 */
#include "keys/widgets/KeyLabels.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "app/Configurator.h"
#include "perf/widgets/EngineerPage.h"
#include "ui/widgets/SkinPicture.h"
#include "ui/widgets/ControlTable.h"
#include "ui/widgets/SkinLabel.h"

namespace orvex {
namespace {

// Lets the window show the new captions at once, in the middle of a longer
// change; before the window shows there is nothing to repaint.
void RepaintIfShown(const QWidget* window)
{
    // processEvents lets pending paints run now, so the captions change at once in the middle of a
    // longer update.
    if (window->isVisible())
        QCoreApplication::processEvents();
}

void ShowProfile(QWidget* window, const Configurator& state, const std::array<QString, 9>& codes)
{
    // Labels Key1..Key9 take codes[0]..codes[8]; a label that cannot be found is skipped.
    for (int k = 1; k <= 9; ++k) {
        if (auto* label = FindControl<QLabel>(window, QStringLiteral("Key%1").arg(k)))
            SetButtonCaption(label, state.KeyFunctionName(codes[k - 1]));
    }
    RepaintIfShown(window);
}

}  // namespace

void RefreshProfile1Keys(QWidget* window, const Configurator& state)
{
    ShowProfile(window, state, state.Codes().modeA);
}

void RefreshProfile2Keys(QWidget* window, const Configurator& state)
{
    ShowProfile(window, state, state.Codes().modeB);
}

void TLRefreshProfileKeys(QWidget* window, const Configurator& state)
{
    auto* page = window->findChild<EngineerPage*>();
    // Without the engineer page there is nothing to update.
    if (!page)
        return;
    std::array<QString, EngineerPage::kButtonsPerRow> modeA;
    std::array<QString, EngineerPage::kButtonsPerRow> modeB;
    for (int k = 0; k < EngineerPage::kButtonsPerRow; ++k) {
        modeA[k] = state.KeyFunctionName(state.Codes().modeA[k]);
        modeB[k] = state.KeyFunctionName(state.Codes().modeB[k]);
    }
    page->ShowKeyNames(modeA, modeB);
    // Buttons btn_Key101..109 and btn_Key201..209 are given back their own text only so that their
    // accessible names are set by the same rule as the other captions.
    for (int k = 1; k <= EngineerPage::kButtonsPerRow; ++k) {
        for (const int row : {100, 200}) {
            if (auto* button = FindControl<QAbstractButton>(page, QStringLiteral("btn_Key%1").arg(row + k)))
                SetButtonCaption(button, button->text());
        }
    }
    RepaintIfShown(window);
}

void SetButtonCaption(QWidget* control, const QString& caption)
{
    // A label goes through SetLabelText and a button through setText; any other widget only has
    // its accessible name set.
    if (auto* label = qobject_cast<QLabel*>(control))
        SetLabelText(label, caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
    // With a caption the name follows it (also through a language switch).
    control->setAccessibleName(caption.isEmpty() ? control->accessibleDescription() : QString());
}

void RefreshMacroName(QWidget* window, const Configurator& state)
{
    auto* list = FindControl<QListWidget>(window, QStringLiteral("LB_MacroName"));
    if (!list)
        return;
    // The list is cleared and refilled from the device slot names every time.
    list->clear();
    for (const QString& name : state.DeviceSlotNames())
        list->addItem(name);
}

void ShowKeyModeOfImage(QWidget* window, Configurator& state)
{
    if (auto* picture = FindControl<SkinPicture>(window, QStringLiteral("Img_P1")))
        picture->SetPicture(QStringLiteral("L%1_Back1").arg(state.LanguageNumber()));
    // Every tab picture is reset to SetS_01 before the selected tab alone gets SetS_03.
    for (const char* tab : {"Main", "Second", "Adv", "Breath", "Macro", "Engineer"})
        SetPictureCopies(window, QLatin1String(tab), QStringLiteral("SetS_01"));
    // Bit 0x80 of parameterB[4] selects mode B: 0x83 gives B and 0x03 gives A.
    const bool modeB = (state.Image().sections.parameterB[4] & 0x80) != 0;
    SetPictureCopies(window, modeB ? QStringLiteral("Second") : QStringLiteral("Main"), QStringLiteral("SetS_03"));
    if (auto* marker = FindControl<QRadioButton>(window, modeB ? QStringLiteral("rb_2") : QStringLiteral("rb_1")))
        marker->setChecked(true);
    // The page is set before the captions are refreshed, and ShowPnlMain_OnClick later picks the
    // profile from this page.
    state.SetPage(modeB ? CurrentPage::ModeB : CurrentPage::ModeA);
    if (modeB)
        RefreshProfile2Keys(window, state);
    else
        RefreshProfile1Keys(window, state);
}

}  // namespace orvex
