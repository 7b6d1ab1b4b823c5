#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include "keys/ButtonAssignment.h"
#include "ui/widgets/DialogSlot.h"

class QListWidget;
class QWidget;

namespace orvex {

class Configurator;
class MenuPanel;
class SkinLabel;

// The cascading function menus of both pages: Pnl_Main opened from a
// button's label (main page) or button (engineer key rows), the submenus on
// hover, the library macros in LB_Name and the combination-key dialog
// TForm2. A choice goes to the button the menu was opened for, through the
// application state, and its name goes on that button. At most one chain
// of menus is open; a press anywhere else in the window closes it.
//
// The menus work with the keyboard as well: the arrows move between the
// entries and into and out of submenus, Enter or Space choose, Escape closes
// the chain and gives the focus back to the button.
class ButtonMenus : public QObject {
    Q_OBJECT

public:
    ButtonMenus(QWidget* window, Configurator& state, QObject* parent = nullptr);
    ~ButtonMenus() override;

    // ShowPnlMain_OnClick: button 1..9 of the main page, whose label is
    // given; the profile is the one the page shows.
    void ShowPnlMain_OnClick(QWidget* label, int button);
    // TLShowPnlMain_OnClick: an engineer key row button, 101..109 or
    // 201..209.
    void TLShowPnlMain_OnClick(QWidget* button, int number);

    // Hides every panel of the function menus and LB_Name.
    void HideAllMenu();
    bool MenuOpen() const;

    // The button the menus act on (set when Pnl_Main opens).
    const ButtonTarget& Target() const { return m_target; }

Q_SIGNALS:
    // A function, combination or macro was stored for a button and its name
    // put on control.
    void assigned(const ButtonTarget& target, QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        SkinLabel* label = nullptr;
        MenuPanel* panel = nullptr;
        QWidget* submenu = nullptr;  // what hovering opens; nullptr for choices
        int tag = 0;                 // catalogue tag of a function
    };

    void OpenMain(QWidget* opener, const QPoint& corner);
    void PrepareForOpening();
    QSize PageSize() const;

    // Hover (KeyByTagMouseEnter, KeyStatusMouseEnter, ...).
    void EnterEntry(const Entry& entry);
    void LeaveEntry(const Entry& entry);
    void OpenSubmenu(const Entry& entry);
    void HideSubmenusExcept(const QWidget* keep);

    // Choices.
    void ClickEntry(const Entry& entry);
    void KeyStatusOnClick(const Entry& entry);
    void Key_AssemblyClick();
    void StoreAssemblyKey(const ButtonTarget& target, QWidget* control, const QString& text, const QString& code);
    void LB_NameClick(int row);
    void ShowOutcome(const AssignmentOutcome& outcome, const ButtonTarget& target, QWidget* control,
                     const QString& caption);

    // Keyboard.
    bool EntryKey(const Entry& entry, int key);
    bool MacroListKey(int key);
    void FocusFirstIn(QWidget* menu);
    // Left goes back to the entry that opened submenu; Escape closes all.
    bool BackOrCloseKey(QWidget* submenu, int key);
    void BackToOpener(QWidget* submenu);
    void CloseByKeyboard();
    bool FocusInMenus() const;
    bool ChosenByKeyboard() const;

    void ShowMacroList();
    bool InMenus(const QWidget* widget) const;

    QWidget* m_window;
    Configurator& m_state;
    QHash<const QObject*, Entry> m_entries;
    QHash<const QWidget*, SkinLabel*> m_openers;  // submenu -> its entry
    QList<MenuPanel*> m_panels;
    MenuPanel* m_main = nullptr;
    MenuPanel* m_special = nullptr;
    MenuPanel* m_cpi = nullptr;
    QListWidget* m_macroList = nullptr;

    ButtonTarget m_target;
    QPointer<QWidget> m_targetControl;
    DialogSlot m_assemblyDialog;
    bool m_lastInputByKeyboard = false;
};

}  // namespace orvex
