#pragma once

#include <QListWidget>

namespace orvex {

// A list of the macro page (LB_PCMacroName, LB_macro) with its pop-up menu:
// a right press selects the row under the pointer as a left click would (a
// press below the last row clears the selection); the release of the right
// button asks for the menu at the pointer. The context-menu key (or
// Shift+F10) asks for it beside the selected row.
class MacroListWidget : public QListWidget {
    Q_OBJECT

public:
    MacroListWidget(const QString& objectName, QWidget* parent);

Q_SIGNALS:
    // The row under a press (left or right) was taken, -1 for none.
    void rowPressed(int row);
    // The pop-up menu is asked for at this global position, by the mouse or
    // by the keyboard (then its first entry takes the focus).
    void menuRequested(const QPoint& globalPosition, bool byKeyboard);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace orvex
