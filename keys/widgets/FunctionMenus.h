#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace orvex {

// One entry of the cascading function menus: its label, the ">>" arrow label
// beside the entries that open a submenu, and the submenu they open on hover
// (a panel, or the macro list LB_Name).
struct FunctionMenuEntry {
    const char* item;     // "Key_Left"
    const char* arrow;    // "ST_Standard", or nullptr
    const char* submenu;  // "Pnl_MseKey", or nullptr
};

struct FunctionMenuPanel {
    const char* panel;  // "Pnl_Main"
    QList<FunctionMenuEntry> entries;
};

// The seven menu panels and their entries, in display order; Pnl_Main first.
const QList<FunctionMenuPanel>& FunctionMenuPanels();

// Height of one menu entry.
inline constexpr int kMenuEntryHeight = 23;

// Creates the hidden menu panels (MenuPanel) with their entries, marked as
// menu items for screen readers and the keyboard, and the macro list LB_Name.
void CreateFunctionMenus(QWidget* window);

}  // namespace orvex
