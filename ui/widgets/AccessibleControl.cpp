/*
 * Gives picture-only widgets an accessible face. SetControlRole and SetControlChecked store a role
 * and a checked flag as dynamic properties, and the factory installed by InstallAccessibleControls
 * creates, for the two skin widget classes, an interface that reads those properties to report
 * role, state, name and actions. PressControl turns an action into a synthetic left click, so the
 * widget's own mouse handling does the work. An application-wide filter records whether the last
 * press was a key, which ShowsFocusFrame uses.
 */
#include "ui/widgets/AccessibleControl.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>
#include <QWidget>

namespace orvex {
namespace {

// The role is stored as its int value, and ControlRole casts it back.
constexpr char kRoleProperty[] = "orvexAccessibleRole";
constexpr char kCheckedProperty[] = "orvexAccessibleChecked";

bool Checkable(QAccessible::Role role)
{
    return role == QAccessible::CheckBox || role == QAccessible::RadioButton || role == QAccessible::PageTab;
}

// The interface of a SkinLabel or SkinPicture that was marked with a role.
class AccessiblePictureControl : public QAccessibleWidget {
public:
    explicit AccessiblePictureControl(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Button)
    {
    }

    // Unmarked controls are what they look like: a caption or a picture.
    QAccessible::Role role() const override
    {
        const QAccessible::Role marked = ControlRole(widget());
        if (marked != QAccessible::NoRole)
            return marked;
        const auto* label = qobject_cast<const QLabel*>(widget());
        // A label without text is a bare picture and reads as Graphic. A label with text, or any
        // other widget, reads as StaticText.
        return label && label->text().isEmpty() ? QAccessible::Graphic : QAccessible::StaticText;
    }

    bool Operable() const { return ControlRole(widget()) != QAccessible::NoRole; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // A set accessible name comes first, then a label's trimmed caption. A picture with
        // neither has no name.
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        if (const auto* label = qobject_cast<const QLabel*>(widget()))
            return label->text().trimmed();
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Only marked controls claim focus, matching the TabFocus policy that SetControlRole gives
        // them.
        s.focusable = Operable();
        if (Checkable(role())) {
            s.checkable = true;
            s.checked = ControlChecked(widget());
        }
        return s;
    }

    QStringList actionNames() const override
    {
        if (!Operable() || !widget()->isEnabled())
            return {};
        // Check boxes and radio buttons offer toggle. Page tabs and every other marked role offer
        // press.
        return {Checkable(role()) && role() != QAccessible::PageTab ? toggleAction() : pressAction()};
    }

    void doAction(const QString& actionName) override
    {
        if (Operable() && (actionName == pressAction() || actionName == toggleAction()))
            PressControl(widget());
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Our picture controls are found by class name. Qt keeps an interface for
// the life of its object, so one interface serves a control marked or not.
QAccessibleInterface* PictureControlFactory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || (className != QLatin1String("orvex::SkinLabel") && className != QLatin1String("orvex::SkinPicture")))
        return nullptr;
    return new AccessiblePictureControl(widget);
}

// Watches whether the user's last press was a key or a mouse button.
class InputKindWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            m_keyboard = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_keyboard = false;
            break;
        default:
            break;
        }
        // The filter only observes. The base call returns false, so every event still reaches its
        // target.
        return QObject::eventFilter(watched, event);
    }
    bool Keyboard() const { return m_keyboard; }

private:
    bool m_keyboard = false;
};

InputKindWatcher* Watcher()
{
    static InputKindWatcher* watcher = nullptr;
    // The watcher is created only once an application exists, and until then ShowsFocusFrame
    // answers false. As a child of qApp, it is deleted with the application.
    if (!watcher && qApp) {
        watcher = new InputKindWatcher;
        watcher->setParent(qApp);
        qApp->installEventFilter(watcher);
    }
    return watcher;
}

}  // namespace

void SetControlRole(QWidget* control, QAccessible::Role role, const QString& name)
{
    if (!control)
        return;
    control->setProperty(kRoleProperty, static_cast<int>(role));
    control->setFocusPolicy(Qt::TabFocus);
    if (!name.isEmpty())
        control->setAccessibleName(name);
}

QAccessible::Role ControlRole(const QWidget* control)
{
    const QVariant role = control ? control->property(kRoleProperty) : QVariant();
    return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : QAccessible::NoRole;
}

void SetControlChecked(QWidget* control, bool checked)
{
    // An unchanged state returns early, so no state-change event is sent.
    if (!control || ControlChecked(control) == checked)
        return;
    control->setProperty(kCheckedProperty, checked);
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        // The event's state marks which flag changed, not its new value. Readers get the value
        // from state().
        changed.checked = true;
        QAccessibleStateChangeEvent event(control, changed);
        QAccessible::updateAccessibility(&event);
    }
}

bool ControlChecked(const QWidget* control)
{
    return control && control->property(kCheckedProperty).toBool();
}

void PressControl(QWidget* control)
{
    if (!control || !control->isEnabled())
        return;
    // The click lands at the widget's centre, given in both local and global coordinates.
    const QPointF centre = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    // The release reports no buttons held, since the left button is up after it.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

void DrawFocusFrame(QWidget* control)
{
    QPainter painter(control);
    QPen pen(QColor(0, 220, 255));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    // Shrinking the rect by one keeps the right and bottom edges of the frame inside the widget.
    painter.drawRect(control->rect().adjusted(0, 0, -1, -1));
}

bool ShowsFocusFrame(const QFocusEvent* event)
{
    // Focus from window activation or a click never shows the frame. Other reasons, such as Tab,
    // show it only if the last press was a key.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::MouseFocusReason)
        return false;
    const InputKindWatcher* watcher = Watcher();
    return watcher && watcher->Keyboard();
}

void InstallAccessibleControls()
{
    // This call comes before the guard, so a later call can still create the watcher if the first
    // call came before the application existed.
    Watcher();
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(PictureControlFactory);
}

}  // namespace orvex
