/*
 * Builds lookup tables for the cascading function menus from the panel table and opens Pnl_Main
 * beside a button. It opens the submenus on hover, then turns a chosen entry, a macro row or the
 * combination dialog's result into an assignment through the Configurator and puts the chosen name
 * on the button. The constructor maps each entry label to an Entry (panel, submenu, catalogue tag)
 * and each submenu to the label that opens it; the hover, click and keyboard handlers look entries
 * up by label. m_target and m_targetControl are set each time Pnl_Main opens and are read by later
 * choices, except that the dialog captures its own copies. One application-wide event filter is
 * installed in the constructor and removed in the destructor.
 */
#include "keys/widgets/ButtonMenus.h"

#include <QApplication>
#include <QListWidget>

#include "app/Configurator.h"
#include "app/Messages.h"
#include "keys/KeyCatalogue.h"
#include "keys/KeyTexts.h"
#include "keys/MenuPlacement.h"
#include "keys/widgets/AssemblyKeyDialog.h"
#include "keys/widgets/FunctionMenus.h"
#include "keys/widgets/KeyLabels.h"
#include "keys/widgets/MenuPanel.h"
#include "ui/LayoutResource.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPictures.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {
namespace {

QColor ToColour(const Rgb& rgb)
{
    // Each channel is clamped to 0..255, so a skin value such as 300 becomes 255 and -5 becomes 0
    // before QColor sees it.
    return QColor(qBound(0, rgb.r, 255), qBound(0, rgb.g, 255), qBound(0, rgb.b, 255));
}

void SetTextColour(QWidget* label, const QColor& colour)
{
    // The palette is copied, its WindowText role (the text colour of a label) is changed, and the
    // copy is set back.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The rectangle of a widget in the window's coordinates.
QRect GeometryIn(const QWidget* widget, const QWidget* window)
{
    // mapTo adds up the offsets of every parent, so this also works for an entry nested in a
    // panel, where geometry() would be relative to the panel.
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// What an entry's caption names, without the marker " * " in front.
QString EntryName(const QLabel* label)
{
    // mid(3) drops the first three characters, so " * Media" gives "Media"; trimmed() removes any
    // spaces left around the name.
    return label->text().mid(3).trimmed();
}

// The macro list shows at most this many rows; more scroll.
constexpr int kMacroListRows = 10;

}  // namespace

// Every panel and LB_Name is looked up by name in window, so CreateFunctionMenus must have built
// them there before this constructor runs.
ButtonMenus::ButtonMenus(QWidget* window, Configurator& state, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_state(state)
{
    m_macroList = FindControl<QListWidget>(window, QStringLiteral("LB_Name"));
    for (const FunctionMenuPanel& spec : FunctionMenuPanels()) {
        auto* panel = FindControl<MenuPanel>(window, QLatin1String(spec.panel));
        m_panels << panel;
        for (const FunctionMenuEntry& description : spec.entries) {
            Entry entry;
            entry.label = FindControl<SkinLabel>(panel, QLatin1String(description.item));
            entry.panel = panel;
            if (description.submenu)
                entry.submenu = FindControl<QWidget>(window, QLatin1String(description.submenu));
            // A linear search of the catalogue; the last matching item sets the tag, and an entry
            // with no match keeps tag 0.
            for (const CatalogueItem& item : KeyCatalogue()) {
                if (item.item == QLatin1String(description.item))
                    entry.tag = item.tag;
            }
            // Only entries that open a submenu go into m_openers, which maps the submenu back to
            // its entry label for Left and for the macro list's name.
            if (entry.submenu)
                m_openers.insert(entry.submenu, entry.label);
            m_entries.insert(entry.label, entry);
            SkinLabel* label = entry.label;
            // The lambdas capture the label, not the local Entry, and look the Entry up when the
            // signal fires.
            connect(label, &SkinLabel::entered, this, [this, label] { EnterEntry(m_entries.value(label)); });
            connect(label, &SkinLabel::left, this, [this, label] { LeaveEntry(m_entries.value(label)); });
            connect(label, &SkinLabel::clicked, this, [this, label] { ClickEntry(m_entries.value(label)); });
        }
    }
    // Pnl_Main is first in FunctionMenuPanels, so index 0 is the main menu; value() gives nullptr
    // on an empty list.
    m_main = m_panels.value(0);
    // Pnl_Special and Pnl_CPIKey are also in m_panels; they are kept here as well because
    // EnterEntry and OpenSubmenu place and close them by their own rules.
    m_special = FindControl<MenuPanel>(window, QStringLiteral("Pnl_Special"));
    m_cpi = FindControl<MenuPanel>(window, QStringLiteral("Pnl_CPIKey"));

    connect(m_macroList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { LB_NameClick(m_macroList->row(item)); });
    // One filter sees the keys and the focus of the entries, a press anywhere
    // else (which closes the menus) and the last kind of input (which tells
    // whether a menu was opened from the keyboard).
    qApp->installEventFilter(this);
}

ButtonMenus::~ButtonMenus()
{
    // The filter was installed on the application, so it has to be removed from there when this
    // object goes.
    qApp->removeEventFilter(this);
}

QSize ButtonMenus::PageSize() const
{
    // The window takes the size of the page shown (the skin's background or
    // the engineer page): menus stay inside it.
    return m_window->size();
}

bool ButtonMenus::MenuOpen() const
{
    // True while any panel or the macro list is visible, which is what the event filter tests
    // before closing on Escape or an outside press.
    for (const MenuPanel* panel : m_panels) {
        if (panel->isVisible())
            return true;
    }
    return m_macroList->isVisible();
}

void ButtonMenus::HideAllMenu()
{
    for (MenuPanel* panel : m_panels)
        panel->hide();
    m_macroList->hide();
}

void ButtonMenus::PrepareForOpening()
{
    // Hiding first closes whatever chain an earlier opening left, so only one chain is ever shown.
    HideAllMenu();
    // The hover colour is read from the current skin at every opening, so a skin change applies to
    // the next menu.
    const QColor hover = ToColour(m_state.Skin().menuHoverBackground);
    for (MenuPanel* panel : m_panels)
        panel->SetHoverBackground(hover);
    // Screen readers hear an entry's name without the marker; the captions
    // follow the language, so the names are taken afresh.
    for (const Entry& entry : std::as_const(m_entries))
        entry.label->setAccessibleName(EntryName(entry.label));
}

void ButtonMenus::OpenMain(QWidget* opener, const QPoint& corner)
{
    m_targetControl = opener;
    // raise() puts the panel above the page's controls; the focus moves into it only when the last
    // input was a key press, so a mouse opening leaves the focus where it was.
    m_main->move(corner);
    m_main->show();
    m_main->raise();
    if (m_lastInputByKeyboard)
        FocusFirstIn(m_main);
}

void ButtonMenus::ShowPnlMain_OnClick(QWidget* label, int button)
{
    PrepareForOpening();
    // The profile follows the page shown: the ModeB page gives KeyMode::B, any other page
    // KeyMode::A.
    m_target = {m_state.Page() == CurrentPage::ModeB ? KeyMode::B : KeyMode::A, button};
    OpenMain(label, MainMenuPosition(GeometryIn(label, m_window), m_main->size(), PageSize()));
}

void ButtonMenus::TLShowPnlMain_OnClick(QWidget* button, int number)
{
    const std::optional<ButtonTarget> target = ButtonTarget::FromEngineerNumber(number);
    // A number that FromEngineerNumber does not map returns here before PrepareForOpening, so
    // nothing opens and menus already open stay as they were.
    if (!target)
        return;
    PrepareForOpening();
    m_target = *target;
    const QWidget* notebook = FindControl<QWidget>(m_window, QStringLiteral("Pg_Parameter"));
    // Placement uses the Pg_Parameter notebook's area; without it the whole window is the area.
    const QRect notebookArea = notebook ? GeometryIn(notebook, m_window) : m_window->rect();
    OpenMain(button, EngineerMenuPosition(GeometryIn(button, m_window), notebookArea, m_main->size()));
}

// --- hover

void ButtonMenus::EnterEntry(const Entry& entry)
{
    // An Entry from value() on an unknown key has a null label, so such a lookup does nothing.
    if (!entry.label)
        return;
    entry.panel->SetHighlighted(entry.label);
    SetTextColour(entry.label, ToColour(m_state.Skin().menuHoverText));
    if (entry.submenu) {
        OpenSubmenu(entry);
    } else if (entry.panel == m_main) {
        // "User-defined" opens no submenu: whatever was open closes.
        HideSubmenusExcept(nullptr);
        m_main->SetOpened(nullptr);
    } else if (entry.panel == m_special || entry.panel->objectName() == QLatin1String("Pnl_MyPC")) {
        m_cpi->hide();
        m_special->SetOpened(nullptr);
    }
}

void ButtonMenus::LeaveEntry(const Entry& entry)
{
    if (!entry.label)
        return;
    // The highlight is cleared only if it is still on this label, so a late leave does not undo
    // the enter of the next entry.
    if (entry.panel->Highlighted() == entry.label)
        entry.panel->SetHighlighted(nullptr);
    // The entry returns to the skin's normal text colour whether or not it was still highlighted.
    SetTextColour(entry.label, ToColour(m_state.Skin().menuText));
}

void ButtonMenus::HideSubmenusExcept(const QWidget* keep)
{
    for (MenuPanel* panel : m_panels) {
        // Pnl_Main is never hidden here; with keep null every submenu and the macro list close.
        if (panel != m_main && panel != keep)
            panel->hide();
    }
    if (m_macroList != keep)
        m_macroList->hide();
}

void ButtonMenus::OpenSubmenu(const Entry& entry)
{
    QWidget* submenu = entry.submenu;
    // The macro list is refilled and resized first, because its size is used for the placement
    // below.
    if (submenu == m_macroList)
        ShowMacroList();
    QPoint corner;
    if (entry.panel == m_special) {
        // The DPI keys open beside "Special Key", which stays open.
        HideSubmenusExcept(m_special);
        corner = CpiSubmenuPosition(m_main->geometry(), m_special->geometry(), entry.label->geometry(),
                                    submenu->size(), PageSize());
    } else {
        HideSubmenusExcept(submenu);
        corner = SubmenuPosition(m_main->geometry(), entry.label->geometry(), submenu->size(), m_special->width(),
                                 PageSize());
    }
    submenu->move(corner);
    submenu->show();
    submenu->raise();
    // The panel marks the label whose submenu is open.
    entry.panel->SetOpened(entry.label);
}

void ButtonMenus::ShowMacroList()
{
    const QStringList names = m_state.Library().Names();
    QStringList shown;
    for (int row = 0; row < m_macroList->count(); ++row)
        shown << m_macroList->item(row)->text();
    // The list is rebuilt only when the names differ from the rows shown, so an unchanged list
    // keeps its current row.
    if (shown != names) {
        m_macroList->clear();
        m_macroList->addItems(names);
    }
    const SkinLayout& skin = m_state.Skin();
    const QColor text = ToColour(skin.menuText);
    const QColor back = ToColour(skin.menuBackground);
    const QColor hoverText = ToColour(skin.menuHoverText);
    const QColor hoverBack = ToColour(skin.menuHoverBackground);
    // Rows are at least 16 pixels high whatever the skin gives.
    const int rowHeight = qMax(16, skin.macroNameHeight);
    m_macroList->setStyleSheet(QStringLiteral(
        "QListWidget { background: %1; color: %2; border: 1px solid #00788C; border-top: 2px solid #19E3FF;"
        " outline: 0; padding: 2px; }"
        "QListWidget::item { height: %3px; padding-left: 8px; border-left: 3px solid transparent; }"
        "QListWidget::item:hover, QListWidget::item:selected { background: %4; color: %5;"
        " border-left: 3px solid #19E3FF; }"
        "QScrollBar:vertical { background: %1; width: 8px; margin: 0; }"
        "QScrollBar::handle:vertical { background: #323743; min-height: 24px; border-radius: 3px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
                                    .arg(back.name(), text.name())
                                    .arg(rowHeight)
                                    .arg(hoverBack.name(), hoverText.name()));
    // Width is the larger of Pnl_Special's width and the widest name plus 40, capped at 280.
    int width = m_special->width();
    const QFontMetrics metrics(m_macroList->font());
    for (const QString& name : names)
        width = qMax(width, metrics.horizontalAdvance(name) + 40);
    // Rows are clamped to 1..10: 25 macros at a row height of 20 give 10 rows and a height of 208,
    // none give 1 row and 28, and more than 10 scroll.
    const int rows = qBound(1, int(names.size()), kMacroListRows);
    m_macroList->resize(qMin(width, 280), rows * rowHeight + 8);
    // The list takes the caption of the entry that opens it, found through m_openers.
    m_macroList->setAccessibleName(EntryName(m_entries.value(m_openers.value(m_macroList)).label));
}

// --- choices

void ButtonMenus::ClickEntry(const Entry& entry)
{
    if (!entry.label)
        return;
    if (entry.submenu) {
        // Hovering opens it; a click (or Enter) does as well.
        OpenSubmenu(entry);
        // Only when the entry has the focus (Enter or Space) does the focus move into the submenu;
        // a mouse click leaves it.
        if (entry.label->hasFocus())
            FocusFirstIn(entry.submenu);
    } else if (entry.label->objectName() == QLatin1String("Key_Assembly")) {
        Key_AssemblyClick();
    } else {
        KeyStatusOnClick(entry);
    }
}

void ButtonMenus::KeyStatusOnClick(const Entry& entry)
{
    // Read before HideAllMenu, since hiding the menus takes the focus out of them and FocusInMenus
    // would then be false.
    const bool byKeyboard = ChosenByKeyboard();
    HideAllMenu();
    // The caption put on the button is the entry's text without its first three characters, not
    // trimmed.
    const QString name = entry.label->text().mid(3);
    ShowOutcome(m_state.AssignMenuFunction(m_target, entry.tag), m_target, m_targetControl, name);
    if (byKeyboard && m_targetControl)
        m_targetControl->setFocus(Qt::OtherFocusReason);
}

void ButtonMenus::Key_AssemblyClick()
{
    // The menus close before the dialog is built; if building throws, the message is shown and no
    // dialog opens.
    HideAllMenu();
    AssemblyKeyDialog* dialog = nullptr;
    try {
        dialog = new AssemblyKeyDialog(m_state.LanguageNumber(), m_window);
    } catch (const LayoutError& error) {
        ShowMessage(m_window, m_state, QString::fromUtf8(error.what()));
        return;
    } catch (const ResourceError& error) {
        ShowMessage(m_window, m_state, error.message());
        return;
    }
    // The dialog stays open beside the window; its result goes to the button
    // it was opened for, whatever menu the user opens meanwhile.
    const ButtonTarget target = m_target;
    // QPointer turns null if the button is destroyed before the dialog confirms, and
    // StoreAssemblyKey then passes on nullptr.
    QPointer<QWidget> control = m_targetControl;
    connect(dialog, &AssemblyKeyDialog::confirmed, this,
            [this, target, control](const QString& text, const QString& code) {
                StoreAssemblyKey(target, control, text, code);
            });
    m_assemblyDialog.Replace(dialog);
    dialog->Open();
}

void ButtonMenus::StoreAssemblyKey(const ButtonTarget& target, QWidget* control, const QString& text,
                                   const QString& code)
{
    ShowOutcome(m_state.AssignKeyCode(target, code), target, control, text);
}

void ButtonMenus::LB_NameClick(int row)
{
    // As in KeyStatusOnClick, keyboard use is read before the menus hide.
    const bool byKeyboard = ChosenByKeyboard();
    HideAllMenu();
    const AssignmentOutcome outcome = m_state.AssignLibraryMacro(m_target, row);
    ShowOutcome(outcome, m_target, m_targetControl, m_state.Library().Name(row));
    // The device slot names are shown again only when the macro was stored.
    if (outcome.Stored())
        RefreshMacroName(m_window, m_state);
    if (byKeyboard && m_targetControl)
        m_targetControl->setFocus(Qt::OtherFocusReason);
}

void ButtonMenus::ShowOutcome(const AssignmentOutcome& outcome, const ButtonTarget& target, QWidget* control,
                              const QString& caption)
{
    // Stored puts the caption on the control if it still exists and signals even when it does not;
    // KeepLeftKey and NoFreeSlot show a message; Invalid shows nothing.
    switch (outcome.status) {
    case AssignmentStatus::Stored:
        if (control)
            SetButtonCaption(control, caption);
        Q_EMIT assigned(target, control);
        break;
    case AssignmentStatus::KeepLeftKey:
        ShowMessageKey(m_window, m_state, QStringLiteral("Str108"));
        break;
    case AssignmentStatus::NoFreeSlot:
        ShowMessage(m_window, m_state, NoFreeMacroSlotText(m_state.LanguageNumber()));
        break;
    case AssignmentStatus::Invalid:
        break;
    }
}

}  // namespace orvex
