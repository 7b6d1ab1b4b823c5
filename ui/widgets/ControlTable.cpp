#include "ui/widgets/ControlTable.h"

namespace orvex {

namespace {

// The table asked for last: passes over a window ask for the same one many
// times in a row. (Controls live on the UI thread only.)
ControlTable* lastTable = nullptr;
const QWidget* lastWindow = nullptr;

}  // namespace

ControlTable::ControlTable(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    Refresh();
}

ControlTable::~ControlTable()
{
    if (lastTable == this) {
        lastTable = nullptr;
        lastWindow = nullptr;
    }
}

ControlTable& ControlTable::Of(const QWidget* widget)
{
    QWidget* window = widget->window();
    if (window == lastWindow && lastTable)
        return *lastTable;
    // Among the window's direct children: a short list, not the tree.
    auto* table = window->findChild<ControlTable*>(QString(), Qt::FindDirectChildrenOnly);
    if (!table)
        table = new ControlTable(window);
    lastTable = table;
    lastWindow = window;
    return *table;
}

void ControlTable::Refresh()
{
    m_controls.clear();
    const QList<QWidget*> all = m_window->findChildren<QWidget*>();
    m_controls.reserve(all.size() + 1);
    for (QWidget* w : all) {
        const QString name = w->objectName();
        // The first of a name in tree order, as a search would find it; not
        // the controls of a small dialog open over the window, which is a
        // window of its own.
        if (!name.isEmpty() && !m_controls.contains(name) && w->window() == m_window)
            m_controls.insert(name, w);
    }
}

QWidget* ControlTable::Find(const QWidget* root, const QString& name)
{
    const auto entry = m_controls.constFind(name);
    if (entry != m_controls.constEnd() && entry.value()) {
        QWidget* control = entry.value();
        if (root->isAncestorOf(control))
            return control;
    }
    QWidget* control = root->findChild<QWidget*>(name);
    if (control && control->window() == m_window && (root == m_window || !m_controls.value(name)))
        m_controls.insert(name, control);
    return control;
}

QWidget* ControlTable::Indexed(const QWidget* root, const QString& name) const
{
    QWidget* control = m_controls.value(name);
    return control && (root == m_window || root->isAncestorOf(control)) ? control : nullptr;
}

void RefreshControlTable(const QWidget* widget)
{
    ControlTable::Of(widget).Refresh();
}

}  // namespace orvex
