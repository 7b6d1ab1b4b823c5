#include "keys/widgets/ButtonMenus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

#include "keys/widgets/FunctionMenus.h"
#include "keys/widgets/MenuPanel.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/ControlTable.h"

// The menus with the keyboard, and a press elsewhere that closes them.

namespace orvex {

bool ButtonMenus::InMenus(const QWidget* widget) const
{
    for (const QWidget* menu : m_panels) {
        if (menu == widget || menu->isAncestorOf(widget))
            return true;
    }
    return m_macroList == widget || m_macroList->isAncestorOf(widget);
}

bool ButtonMenus::FocusInMenus() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && InMenus(focus);
}

bool ButtonMenus::ChosenByKeyboard() const
{
    // A click into the macro list gives it the focus too; only a choice made
    // with the keys hands the focus back to the button.
    return m_lastInputByKeyboard && FocusInMenus();
}

void ButtonMenus::FocusFirstIn(QWidget* menu)
{
    if (menu == m_macroList) {
        if (m_macroList->count() > 0 && m_macroList->currentRow() < 0)
            m_macroList->setCurrentRow(0);
        m_macroList->setFocus(Qt::TabFocusReason);
        return;
    }
    for (const FunctionMenuPanel& spec : FunctionMenuPanels()) {
        if (menu->objectName() == QLatin1String(spec.panel)) {
            if (QWidget* first = FindControl<QWidget>(menu, QLatin1String(spec.entries.first().item)))
                first->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void ButtonMenus::BackToOpener(QWidget* submenu)
{
    SkinLabel* opener = m_openers.value(submenu);
    if (!opener)
        return;
    // The focus on the entry opens its submenu as hovering would; Left
    // closes it.
    opener->setFocus(Qt::TabFocusReason);
    submenu->hide();
    m_entries.value(opener).panel->SetOpened(nullptr);
}

bool ButtonMenus::BackOrCloseKey(QWidget* submenu, int key)
{
    if (key == Qt::Key_Left) {
        BackToOpener(submenu);
        return true;
    }
    if (key == Qt::Key_Escape) {
        CloseByKeyboard();
        return true;
    }
    return false;
}

void ButtonMenus::CloseByKeyboard()
{
    // The focus goes back to the button when it was in the menus.
    const bool focusInMenus = FocusInMenus();
    HideAllMenu();
    if (focusInMenus && m_targetControl)
        m_targetControl->setFocus(Qt::OtherFocusReason);
}

bool ButtonMenus::EntryKey(const Entry& entry, int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        for (const FunctionMenuPanel& spec : FunctionMenuPanels()) {
            if (entry.panel->objectName() != QLatin1String(spec.panel))
                continue;
            int index = 0;
            while (index < spec.entries.size() && entry.label->objectName() != QLatin1String(spec.entries[index].item))
                ++index;
            const int count = int(spec.entries.size());
            index = (index + (key == Qt::Key_Down ? 1 : count - 1)) % count;
            FindControl<QWidget>(entry.panel, QLatin1String(spec.entries[index].item))->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
    case Qt::Key_Right:
        if (entry.submenu) {
            OpenSubmenu(entry);
            FocusFirstIn(entry.submenu);
        }
        return true;
    default:
        return BackOrCloseKey(entry.panel, key);
    }
}

bool ButtonMenus::MacroListKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_macroList->currentRow() >= 0)
            LB_NameClick(m_macroList->currentRow());
        return true;
    default:
        return BackOrCloseKey(m_macroList, key);
    }
}

bool ButtonMenus::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        m_lastInputByKeyboard = true;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == m_macroList)
            return MacroListKey(key);
        if (const auto it = m_entries.constFind(watched); it != m_entries.constEnd())
            return EntryKey(*it, key);
        // Escape closes menus opened with the mouse as well.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (key == Qt::Key_Escape && widget && widget->window() == m_window && MenuOpen()) {
            CloseByKeyboard();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        // A control pressed from the keyboard (or by a screen reader) gets a
        // press of our own making, which is not spontaneous.
        if (event->spontaneous())
            m_lastInputByKeyboard = false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && MenuOpen() && widget->window() == m_window && !InMenus(widget))
            HideAllMenu();
        break;
    }
    case QEvent::FocusIn:
        if (const auto it = m_entries.constFind(watched); it != m_entries.constEnd())
            EnterEntry(*it);
        break;
    case QEvent::FocusOut:
        if (const auto it = m_entries.constFind(watched); it != m_entries.constEnd())
            LeaveEntry(*it);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvex
