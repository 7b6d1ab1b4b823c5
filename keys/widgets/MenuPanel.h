#pragma once

#include <QFrame>
#include <QPointer>

namespace orvex {

// One panel of the cascading function menus (Pnl_Main, Pnl_Special, ...):
// its entries are SkinLabels lying on it. The panel draws what lies under
// them: its background (the layout's menu colour), a thin frame in the
// skin's accent, faint lines between entries, the hovered entry in the
// hover colour and the entry whose submenu is open.
class MenuPanel : public QFrame {
    Q_OBJECT

public:
    MenuPanel(const QString& objectName, QWidget* parent);

    // The entry under the mouse (or with the keyboard focus), drawn in
    // colour; nullptr for none.
    void SetHighlighted(QWidget* entry);
    QWidget* Highlighted() const { return m_highlighted; }
    // The entry whose submenu is open, marked while the pointer is in the
    // submenu; nullptr for none.
    void SetOpened(QWidget* entry);
    QWidget* Opened() const { return m_opened; }
    // The colour of the hovered entry (Color_G_SP).
    void SetHoverBackground(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<QWidget> m_highlighted;
    QPointer<QWidget> m_opened;
    QColor m_hoverBackground{49, 106, 198};
};

// The soft shadow under a menu, which lifts it off the page.
void CastMenuShadow(QWidget* menu);

}  // namespace orvex
