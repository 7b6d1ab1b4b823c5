#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QPainter>
#include <QRadioButton>

#include "SmallDialogs.h"
#include "WindowFixture.h"
#include "app/SkinnedPage.h"
#include "ui/LanguageTable.h"
#include "ui/widgets/InstalledFonts.h"
#include "ui/widgets/LanguageApplier.h"

namespace orvex::testing {
namespace {

// The frame the page background draws around the page's panels; captions
// inside it must not run across it.
const QRect kPanelBay(40, 94, 950, 456);

class CaptionWidthTest : public WindowTest {
protected:
    // Where the caption of label is drawn, in page coordinates.
    static QRect CaptionExtent(const QLabel* label)
    {
        const QRect box = label->contentsRect().translated(label->pos());
        const int width = label->fontMetrics().horizontalAdvance(label->text());
        int left = box.left();
        if (label->alignment() & Qt::AlignHCenter)
            left = box.center().x() + 1 - width / 2;
        else if (label->alignment() & Qt::AlignRight)
            left = box.right() + 1 - width;
        return QRect(left, box.top(), width, box.height());
    }

    // Every caption on the four skinned pages in one language that is wider
    // than its control, or runs across the panel frame it stands in.
    QStringList Overflows(int language)
    {
        QStringList found;
        for (int number = 1; number <= 4; ++number) {
            SkinnedPage* page = window->Page(number);
            for (QLabel* label : page->findChildren<QLabel*>()) {
                if (label->text().trimmed().isEmpty() || !label->isVisibleTo(page) || label->parentWidget() != page)
                    continue;
                ++measured;
                if (label->wordWrap()) {
                    // A wrapping caption must fit its control's height.
                    const QRect wrapped = label->fontMetrics().boundingRect(
                        label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap, label->text());
                    if (wrapped.height() > label->contentsRect().height())
                        found << QStringLiteral("%1 in language %2: wrapped caption %3 px high in %4 px")
                                     .arg(label->objectName())
                                     .arg(language)
                                     .arg(wrapped.height())
                                     .arg(label->contentsRect().height());
                    continue;
                }
                const QRect caption = CaptionExtent(label);
                const QRect control = label->geometry();
                const bool inBay = kPanelBay.contains(control.topLeft());
                if (caption.width() > label->contentsRect().width()
                    || (inBay && (caption.right() > kPanelBay.right() || caption.left() < kPanelBay.left()))) {
                    found << QStringLiteral("%1 in language %2: caption x %3..%4, control x %5..%6%7")
                                 .arg(label->objectName())
                                 .arg(language)
                                 .arg(caption.left())
                                 .arg(caption.right())
                                 .arg(control.left())
                                 .arg(control.right())
                                 .arg(inBay ? QStringLiteral(", panel frame x %1..%2")
                                                  .arg(kPanelBay.left())
                                                  .arg(kPanelBay.right())
                                            : QString());
                }
            }
        }
        return found;
    }

    int measured = 0;
};

TEST_F(CaptionWidthTest, EveryCaptionFitsItsControlInEveryLanguage)
{
    QStringList overflows;
    for (int language : {1, 2, 3}) {
        controller->SwitchLanguage(language);
        overflows << Overflows(language);
    }
    EXPECT_TRUE(overflows.isEmpty()) << overflows.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(measured, 3 * 40);
}

// Every caption of the small dialogs, in every language, within its control:
// labels by their text, buttons and check boxes by the room they ask for.
TEST_F(CaptionWidthTest, EveryCaptionOfTheSmallDialogsFitsInEveryLanguage)
{
    QStringList overflows;
    int dialogCaptions = 0;
    for (int language : {1, 2, 3}) {
        controller->SwitchLanguage(language);
        const QList<DialogFrame*> dialogs = EverySmallDialog(language, window.get());
        for (DialogFrame* dialog : dialogs) {
            dialog->Open();
            const auto overflow = [&](const QWidget* control, int needed, int room) {
                ++dialogCaptions;
                if (needed > room)
                    overflows << QStringLiteral("%1 / %2 in language %3: caption needs %4 px, has %5")
                                     .arg(dialog->objectName(), control->objectName())
                                     .arg(language)
                                     .arg(needed)
                                     .arg(room);
            };
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                if (label->text().trimmed().isEmpty() || !label->isVisibleTo(dialog) || label->wordWrap()
                    || !label->pixmap().isNull())
                    continue;
                overflow(label, label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
            }
            for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                if (button->text().trimmed().isEmpty() || !button->isVisibleTo(dialog))
                    continue;
                const bool checkable = qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button);
                const int needed = checkable ? button->sizeHint().width()
                                             : button->fontMetrics().horizontalAdvance(button->text());
                overflow(button, needed, button->width());
            }
            dialog->close();
            dialog->deleteLater();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(overflows.isEmpty()) << overflows.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(dialogCaptions, 3 * 10);
}

TEST_F(CaptionWidthTest, TheSkinsWindowsFontsAreDrawnWithTheirMetricTwins)
{
    // Without the twin the matcher falls back to a wider face and captions
    // run out of their controls: the font package is missing.
    controller->SwitchLanguage(3);
    const QFontInfo english(Find<QLabel>(QStringLiteral("IB_ComboKey1"))->font());
    EXPECT_EQ(english.family().toStdString(), "Liberation Sans Narrow");
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family().toStdString(), "Liberation Sans");
    controller->SwitchLanguage(1);
    const QFontInfo chinese(Find<QLabel>(QStringLiteral("Btn_Apply_1"))->font());
    EXPECT_EQ(chinese.family().toStdString(), "WenQuanYi Micro Hei");
}

TEST(InstalledFontsTest, OnlyFamiliesTheDesktopHasAreInstalled)
{
    // The test machine has the fonts the package depends on.
    EXPECT_TRUE(IsFontFamilyInstalled(QStringLiteral("Liberation Sans Narrow")));
    EXPECT_TRUE(IsFontFamilyInstalled(QStringLiteral("wenquanyi micro hei")));
    // Not a family the configuration would substitute for it.
    EXPECT_FALSE(IsFontFamilyInstalled(QStringLiteral("Arial Narrow")));
    EXPECT_FALSE(IsFontFamilyInstalled(QStringLiteral("No Such Family")));
    EXPECT_FALSE(IsFontFamilyInstalled(QString()));
}

// Only the family the desktop has is asked for; a caption mixing scripts
// must still draw exactly as with the language's own font name, which Qt
// resolves through the substitutes and its fallbacks.
TEST_F(CaptionWidthTest, CaptionsDrawAsWithTheLanguagesOwnFontName)
{
    const auto draw = [](const QFont& font, const QString& text) {
        QImage image(400, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
        return image;
    };
    for (int language : {1, 2, 3}) {
        const LanguageTable table = LoadLanguageTable(language);
        const QString caption = table.text(QStringLiteral("Str221")) + QStringLiteral(" DPI 1600 A/B");
        QFont asked(table.fontName(), 11);
        asked.setFamilies(FontFamiliesFor(table.fontName()));
        EXPECT_EQ(draw(asked, caption), draw(QFont(table.fontName(), 11), caption))
            << "language " << language << ", " << asked.families().join(QLatin1Char(',')).toStdString();
    }
}

}  // namespace
}  // namespace orvex::testing
