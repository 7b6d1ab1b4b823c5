#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace orvex {

// Where the function menus open, in the window's coordinates. Menus that
// would cross the page's right or bottom edge open to the other side; a
// menu never starts above or left of the page.

// Pnl_Main from a button label of the main page: its corner at the label's
// centre, to the left and upward when the label is near the right or bottom
// edge of the page (size page).
QPoint MainMenuPosition(const QRect& label, const QSize& menu, const QSize& page);

// Pnl_Main from a button of the engineer page's key rows: 10 pixels right
// of the button's left edge (or right-aligned with the button when it would
// cross the notebook's right edge), its bottom over the button's top part,
// so that it opens above the row; below the button when the row is too near
// the top.
QPoint EngineerMenuPosition(const QRect& button, const QRect& notebook, const QSize& menu);

// A submenu of Pnl_Main beside the hovered item (item in the panel's own
// coordinates): right of the item when Pnl_Main and a submenu as wide as
// Pnl_Special fit right of it, else left of Pnl_Main; level with the item's
// top, or with its bottom when it would cross the page's bottom edge.
QPoint SubmenuPosition(const QRect& mainPanel, const QRect& item, const QSize& submenu, int specialWidth,
                       const QSize& page);

// Pnl_CPIKey beside its item in Pnl_Special: right of the item when the
// whole chain fits, else left of Pnl_Special; level with the item's top, or
// with its bottom near the page's bottom edge.
QPoint CpiSubmenuPosition(const QRect& mainPanel, const QRect& specialPanel, const QRect& item,
                          const QSize& submenu, const QSize& page);

// The page height a menu may fill. Pnl_Main and Pnl_Special get this height
// whenever a page is shown.
inline constexpr int kMenuPanelHeight = 170;

}  // namespace orvex
