#pragma once

#include <QObject>

class QWidget;

namespace orvex {

class ButtonFamilies;
class ButtonMenus;
class Configurator;
class SkinLabel;

// The roles of the Key1..Key9 labels (menu buttons) and the two long-press
// check labels, which also make them reachable with Tab. KeyPages does this
// too; the window does it before its first frame, before KeyPages exists.
void MarkKeyPageControls(QWidget* window);

// The button side of the Mode A / Mode B page and of the engineer page's key
// rows: a click on Key1..Key9 or btn_Key101..btn_Key209 opens the function
// menus for that button; the long-press check labels IB_ComboKey1/2 tick the
// key-mode switches (KeyModeSwitchFlags bits 0 and 1); every one of these
// controls has a role and a name for screen readers.
class KeyPages : public QObject {
    Q_OBJECT

public:
    KeyPages(QWidget* window, Configurator& state, ButtonFamilies& families, QObject* parent = nullptr);
    ~KeyPages() override;

    ButtonMenus& Menus() const { return *m_menus; }

private:
    void OpenFromLabel(SkinLabel* label, int button);
    void ToggleComboKey(int which);
    void ShowComboKeyStates();
    void DescribeButtons();

    QWidget* m_window;
    Configurator& m_state;
    ButtonFamilies& m_families;
    ButtonMenus* m_menus;
};

}  // namespace orvex
