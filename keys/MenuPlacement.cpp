#include "keys/MenuPlacement.h"

#include <algorithm>

namespace orvex {
namespace {

// The engineer menu's bottom reaches this far over the button it opens from.
constexpr int kEngineerOverlap = 14;
// Gap between an item and the submenu opening to its right.
constexpr int kSubmenuGap = 2;

// Keeps a menu inside the page where the rules alone would push it out: a
// page too small for the menu shows its top-left part.
QPoint KeepInside(QPoint corner, const QSize& menu, const QSize& page)
{
    corner.setX(std::max(0, std::min(corner.x(), page.width() - menu.width())));
    corner.setY(std::max(0, std::min(corner.y(), page.height() - menu.height())));
    return corner;
}

}  // namespace

QPoint MainMenuPosition(const QRect& label, const QSize& menu, const QSize& page)
{
    int left = label.left() + label.width() / 2;
    int top = label.top() + label.height() / 2;
    if (label.left() + label.width() + menu.width() >= page.width())
        left -= menu.width();
    if (label.top() + label.height() + menu.height() >= page.height())
        top -= menu.height();
    return KeepInside({left, top}, menu, page);
}

QPoint EngineerMenuPosition(const QRect& button, const QRect& notebook, const QSize& menu)
{
    int left = button.left() + 10;
    if (button.left() - notebook.left() + menu.width() > notebook.width())
        left = button.left() + button.width() - menu.width() + 10;
    int top = button.top() - menu.height() + kEngineerOverlap;
    // A row too near the top for the menu opens it below the button instead
    // of covering the button.
    if (top < 0)
        top = button.bottom() + 1;
    return {std::max(0, left), top};
}

QPoint SubmenuPosition(const QRect& mainPanel, const QRect& item, const QSize& submenu, int specialWidth,
                       const QSize& page)
{
    const int left = mainPanel.left() + mainPanel.width() + specialWidth < page.width()
                         ? mainPanel.left() + item.left() + item.width() + kSubmenuGap
                         : mainPanel.left() - submenu.width();
    const int itemTop = mainPanel.top() + item.top();
    const int top = itemTop + item.height() + submenu.height() < page.height()
                        ? itemTop
                        : itemTop + item.height() - submenu.height();
    return KeepInside({left, top}, submenu, page);
}

QPoint CpiSubmenuPosition(const QRect& mainPanel, const QRect& specialPanel, const QRect& item,
                          const QSize& submenu, const QSize& page)
{
    const int chainRight = mainPanel.left() + mainPanel.width() + specialPanel.width() + submenu.width();
    const int left = chainRight < page.width() ? specialPanel.left() + item.left() + item.width() + kSubmenuGap
                                               : specialPanel.left() - submenu.width();
    const int itemTop = specialPanel.top() + item.top();
    const int top = itemTop + submenu.height() < page.height() ? itemTop : itemTop + item.height() - submenu.height();
    return KeepInside({left, top}, submenu, page);
}

}  // namespace orvex
