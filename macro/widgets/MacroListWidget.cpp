#include "macro/widgets/MacroListWidget.h"

#include <QKeyEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>

namespace orvex {

MacroListWidget::MacroListWidget(const QString& objectName, QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(objectName);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void MacroListWidget::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        // The right button selects as the left one does.
        if (index.isValid()) {
            // Selected as a left click selects, whatever the view makes of
            // a right press.
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        } else {
            setCurrentRow(-1);
            clearSelection();
        }
        event->accept();
    } else {
        QListWidget::mousePressEvent(event);
    }
    Q_EMIT rowPressed(index.isValid() ? index.row() : -1);
}

void MacroListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        Q_EMIT menuRequested(event->globalPosition().toPoint(), false);
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void MacroListWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        const QRect row = visualItemRect(currentItem());
        const QPoint at = row.isValid() ? row.center() : QPoint(width() / 2, 0);
        Q_EMIT menuRequested(viewport()->mapToGlobal(at), true);
        return;
    }
    QListWidget::keyPressEvent(event);
}

void MacroListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu follows the right button's release (or the keys above).
    event->accept();
}

}  // namespace orvex
