#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace orvex {

// The controls of one window by object name, so that code reaching a control
// by its documented name does not search the whole widget tree each time.
// The table is a child object of the window, indexed in one walk of the tree
// when first asked and again after a part of the window was built later
// (Refresh). A name it does not hold is searched for in the tree as before,
// and remembered when found; controls that go away drop out.
class ControlTable : public QObject {
    Q_OBJECT

public:
    ~ControlTable() override;

    // The table of the window that widget belongs to (made when missing).
    static ControlTable& Of(const QWidget* widget);

    // Indexes the window's controls again (after more of them were built).
    void Refresh();

    // The control of that name inside root (not root itself), or nullptr.
    QWidget* Find(const QWidget* root, const QString& name);
    // The same, among the controls indexed at the last Refresh only: for
    // passes over the controls the window was built with, where a name the
    // window lacks (a part not built yet) must cost no search.
    QWidget* Indexed(const QWidget* root, const QString& name) const;

private:
    explicit ControlTable(QWidget* window);

    QWidget* m_window;
    QHash<QString, QPointer<QWidget>> m_controls;
};

// root->findChild<T*>(name), through the window's control table.
template <typename T = QWidget>
T* FindControl(const QWidget* root, const QString& name)
{
    if (!root)
        return nullptr;
    QWidget* control = ControlTable::Of(root).Find(root, name);
    if (!control)
        return nullptr;
    if (auto* found = qobject_cast<T*>(control))
        return found;
    // Another control of the same name but of the asked type.
    return root->template findChild<T*>(name);
}

// root's control of that name as the window was built (see Indexed).
template <typename T = QWidget>
T* FindBuiltControl(const QWidget* root, const QString& name)
{
    return root ? qobject_cast<T*>(ControlTable::Of(root).Indexed(root, name)) : nullptr;
}

// Indexes the controls of widget's window again: for a part built later.
void RefreshControlTable(const QWidget* widget);

}  // namespace orvex
