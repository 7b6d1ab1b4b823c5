/*
 * Lists the seven function-menu panels with their entries in display order and builds them in the
 * window as hidden widgets. Each entry becomes a SkinLabel, stacked kMenuEntryHeight apart, and
 * the entries that open a submenu get a ">>" label beside them; the macro list LB_Name is created
 * as well. ButtonMenus and its keyboard handling find these widgets again by the names in the same
 * table, and use its order for the main panel and for Up and Down.
 */
#include "keys/widgets/FunctionMenus.h"

#include <QListWidget>

#include "keys/MenuPlacement.h"
#include "keys/widgets/MenuPanel.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/SkinLabel.h"

namespace orvex {
namespace {

// Room above the first entry and below the last, inside the panel's frame.
constexpr int kPanelPadding = 4;
// Width of the ">>" label beside an entry.
constexpr int kArrowWidth = 22;

}  // namespace

const QList<FunctionMenuPanel>& FunctionMenuPanels()
{
    // Built once on the first call and shared after. Pnl_Main must stay first, and an entry whose
    // submenu is "LB_Name" opens the macro list, not a panel.
    static const QList<FunctionMenuPanel> panels{
        {"Pnl_Main",
         {{"Key_Standard", "ST_Standard", "Pnl_MseKey"}, {"Key_Special", "ST_Special", "Pnl_Special"},
          {"Key_Media", "ST_Media", "Pnl_Media"}, {"Key_WWW", "ST_WWW", "Pnl_WWW"},
          {"Key_MyPC", "ST_MyPC", "Pnl_MyPC"}, {"Key_Assembly", nullptr, nullptr},
          {"Key_Macro", "ST_Macro", "LB_Name"}}},
        {"Pnl_MseKey",
         {{"Key_Left", nullptr, nullptr}, {"Key_Right", nullptr, nullptr}, {"Key_Middle", nullptr, nullptr},
          {"Key_B4", nullptr, nullptr}, {"Key_B5", nullptr, nullptr}}},
        {"Pnl_Special",
         {{"Key_CPIKey", "ST_CPIKey", "Pnl_CPIKey"}, {"Key_Fire", nullptr, nullptr},
          {"Key_LEDMode", nullptr, nullptr}, {"Key_LEDSwitch", nullptr, nullptr},
          {"Key_AIMKey", nullptr, nullptr}, {"Key_KeyMode", nullptr, nullptr}, {"Key_KeyOff", nullptr, nullptr}}},
        {"Pnl_CPIKey", {{"Key_CPI", nullptr, nullptr}, {"Key_CPII", nullptr, nullptr}, {"Key_CPID", nullptr, nullptr}}},
        {"Pnl_Media",
         {{"Key_PlayPause", nullptr, nullptr}, {"Key_Stop", nullptr, nullptr},
          {"Key_PreviousTrack", nullptr, nullptr}, {"Key_NextTrack", nullptr, nullptr},
          {"Key_VolumePlus", nullptr, nullptr}, {"Key_VolumeMinus", nullptr, nullptr},
          {"Key_Mute", nullptr, nullptr}}},
        {"Pnl_WWW",
         {{"Key_WWWHome", nullptr, nullptr}, {"Key_WWWSearch", nullptr, nullptr}, {"Key_WWWBack", nullptr, nullptr},
          {"Key_WWWForward", nullptr, nullptr}, {"Key_WWWStop", nullptr, nullptr},
          {"Key_WWWRefresh", nullptr, nullptr}, {"Key_WWWFavorites", nullptr, nullptr}}},
        {"Pnl_MyPC",
         {{"Key_Computer", nullptr, nullptr}, {"Key_Calculator", nullptr, nullptr},
          {"Key_EMail", nullptr, nullptr}, {"Key_Desktop", nullptr, nullptr}}},
    };
    return panels;
}

void CreateFunctionMenus(QWidget* window)
{
    constexpr int kInitialWidth = 154;  // the layout gives every panel its width
    for (const FunctionMenuPanel& spec : FunctionMenuPanels()) {
        const QString name = QString::fromLatin1(spec.panel);
        auto* panel = new MenuPanel(name, window);
        panel->hide();
        // Entries start below the top padding: Pnl_MseKey's five entries sit at y 4, 27, 50, 73
        // and 96, and its height is 5 * 23 + 4 + 4 = 123.
        int y = kPanelPadding;
        for (const FunctionMenuEntry& entry : spec.entries) {
            auto* item = new SkinLabel(QString::fromLatin1(entry.item), panel);
            item->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // Each entry is inset 2 pixels on each side, so it is 150 wide in a 154-wide panel.
            item->setGeometry(2, y, kInitialWidth - 4, kMenuEntryHeight);
            SetControlRole(item, QAccessible::MenuItem);
            if (entry.arrow) {
                // The arrow only shows the way; the entry under it takes the
                // pointer.
                auto* arrow = new SkinLabel(QString::fromLatin1(entry.arrow), panel);
                SetLabelText(arrow, QStringLiteral(">>"));
                // The arrow starts at 130 and, 22 wide, ends at 152, inside the entry's right
                // edge.
                arrow->setGeometry(kInitialWidth - 24, y, kArrowWidth, kMenuEntryHeight);
                // Without this the arrow would take the hover and the click meant for the entry
                // beneath it.
                arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
            y += kMenuEntryHeight;
        }
        // Pnl_Main and Pnl_Special are as high as every page makes them.
        const bool pageHigh = name == QLatin1String("Pnl_Main") || name == QLatin1String("Pnl_Special");
        // Other panels are as high as their entries plus the padding at the bottom.
        panel->resize(kInitialWidth, pageHigh ? kMenuPanelHeight : y + kPanelPadding);
    }
    auto* macroList = new QListWidget(window);
    macroList->setObjectName(QStringLiteral("LB_Name"));
    macroList->setFrameShape(QFrame::NoFrame);
    macroList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse tracking delivers mouse moves without a button held, for the hover styling of the
    // rows.
    macroList->setMouseTracking(true);
    CastMenuShadow(macroList);
    // The list stays hidden until ShowMacroList fills and sizes it.
    macroList->hide();
}

}  // namespace orvex
