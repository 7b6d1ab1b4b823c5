#include "keys/MenuPlacement.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

const QSize kPage(1030, 660);
const QSize kMainMenu(190, 170);

TEST(MenuPlacementTest, MainMenuOpensAtTheLabelCentreAndFlipsAtTheEdges)
{
    struct Case {
        QRect label;
        QPoint expected;
    };
    const Case cases[] = {
        {QRect(140, 138, 170, 27), QPoint(225, 151)},   // right and down from the centre
        {QRect(700, 138, 170, 27), QPoint(595, 151)},   // 700 + 170 + 190 >= 1030: to the left
        {QRect(140, 470, 170, 27), QPoint(225, 313)},   // 470 + 27 + 170 >= 660: upward
        {QRect(700, 470, 170, 27), QPoint(595, 313)},   // both
        {QRect(670, 138, 170, 27), QPoint(565, 151)},   // exactly at the edge counts as crossing
        {QRect(669, 138, 170, 27), QPoint(754, 151)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainMenuPosition(c.label, kMainMenu, kPage), c.expected) << c.label.x() << "," << c.label.y();
}

TEST(MenuPlacementTest, EngineerMenuOpensAboveTheRowAndStaysInsideTheNotebook)
{
    const QRect notebook(10, 100, 1050, 520);
    EXPECT_EQ(EngineerMenuPosition(QRect(20, 400, 100, 30), notebook, kMainMenu), QPoint(30, 244));
    // 950 - 10 + 190 > 1050: right-aligned with the button.
    EXPECT_EQ(EngineerMenuPosition(QRect(950, 400, 100, 30), notebook, kMainMenu), QPoint(870, 244));
    // No room above the row: below the button.
    EXPECT_EQ(EngineerMenuPosition(QRect(20, 142, 100, 30), notebook, kMainMenu), QPoint(30, 172));
}

TEST(MenuPlacementTest, SubmenusOpenBesideTheirItemOrOnTheOtherSide)
{
    const QRect item(2, 25, 186, 24);
    const QSize submenu(154, 124);
    // Room on the right: beside the item, level with its top.
    EXPECT_EQ(SubmenuPosition(QRect(225, 151, 190, 170), item, submenu, 166, kPage), QPoint(415, 176));
    // 700 + 190 + 166 >= 1030: left of Pnl_Main.
    EXPECT_EQ(SubmenuPosition(QRect(700, 151, 190, 170), item, submenu, 166, kPage), QPoint(546, 176));
    // Near the bottom: the submenu's bottom is level with the item's bottom.
    EXPECT_EQ(SubmenuPosition(QRect(225, 500, 190, 170), item, submenu, 166, kPage).y(), 500 + 25 + 24 - 124);
}

TEST(MenuPlacementTest, TheCpiSubmenuOpensBesideItsItemInPnlSpecial)
{
    const QRect main(225, 151, 190, 170);
    const QRect special(415, 151, 166, 170);
    const QRect item(2, 1, 162, 24);
    const QSize cpi(154, 76);
    EXPECT_EQ(CpiSubmenuPosition(main, special, item, cpi, kPage), QPoint(581, 152));
    // The chain does not fit: left of Pnl_Special.
    const QRect farMain(600, 151, 190, 170);
    const QRect farSpecial(434, 151, 166, 170);
    EXPECT_EQ(CpiSubmenuPosition(farMain, farSpecial, item, cpi, kPage), QPoint(280, 152));
    // Near the bottom: bottom-aligned with the item.
    const QRect lowSpecial(415, 600, 166, 170);
    EXPECT_EQ(CpiSubmenuPosition(main, lowSpecial, item, cpi, kPage).y(), 600 + 1 + 24 - 76);
}

}  // namespace
}  // namespace orvex
