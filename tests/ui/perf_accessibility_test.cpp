#include <QAccessible>
#include <QRegularExpression>

#include "PerfPageFixture.h"
#include "app/SkinnedPage.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex::testing {
namespace {

using PerfAccessibility = PerfPageTest;

// The controls of the Advanced and Light pages that only show something:
// pictures under a click label, captions and value texts.
bool OnlyShows(const QString& name)
{
    static const QRegularExpression shows(QStringLiteral(
        "^(Img_P[23]|Img_Base_\\d|Img_DPI\\dCol|Img_Mode\\dColor|Img_IsControl|Img_IsScreen|Img_LEDO(n|ff)|"
        "Img_[ML]CPIO(n|ff)|Img_(No)?SaveKeyMode|Img_MCULEDMode\\d|lbl_DPI\\dValue|lbl_AIMKey(Value)?|"
        "lbl_(Spd|DbSpd|ScrSpd)\\d+|lbl_MCULED(Step|Num)_\\d+|lbl_PointerNote)$"));
    return shows.match(name).hasMatch();
}

TEST_F(PerfAccessibility, EveryClickableControlOfBothPagesHasANameAndRole)
{
    Show(LoadFactoryImage(1));
    const QRegularExpression shell(QStringLiteral(
        "^(Img|Btn)_(Confirm\\d?|Apply|Read|Mini|Exit|Main|Second|Adv|Breath|Macro|Engineer|Save|Load|Lang\\d|Web)_\\d$"));
    for (const int language : {1, 3}) {
        controller->SwitchLanguage(language);
        for (const int number : {2, 3}) {
            SkinnedPage* page = window->Page(number);
            QList<QWidget*> controls;
            for (SkinLabel* label : page->findChildren<SkinLabel*>())
                controls << label;
            for (SkinPicture* picture : page->findChildren<SkinPicture*>())
                controls << picture;
            int checked = 0;
            for (QWidget* control : controls) {
                const QString name = control->objectName();
                // The window's own buttons on every page belong to the shell.
                if (OnlyShows(name) || shell.match(name).hasMatch())
                    continue;
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
                ASSERT_NE(iface, nullptr) << name.toStdString();
                EXPECT_NE(ControlRole(control), QAccessible::NoRole) << name.toStdString();
                EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << name.toStdString();
                ++checked;
            }
            // Page 2: 7 levels of 11 segments, label, mark and colour; 11 AIM segments;
            // 33 pointer segments and 2 options. Page 3: 8 options, 7 modes, 18
            // segments, 2 colours.
            EXPECT_EQ(checked, number == 2 ? 144 : 35) << "page " << number;
        }
    }
}

}  // namespace
}  // namespace orvex::testing
