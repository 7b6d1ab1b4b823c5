#pragma once

#include <QString>

namespace orvex {

// Texts of the window shell that the language tables do not have: the quiet
// status line (also said by `orvex71ctl list`) and the accessible names of
// picture-only controls. Each in the three languages of the tables.
enum class ShellText {
    NoMouse,       // no interface with the mouse's ids
    NoPermission,  // the mouse is listed, but this user may not open it
    ReadRetrying,  // the mouse was found, its read failed, and it is read again
    Loading,       // the loading form
    Minimise,      // the minimise buttons
    WebSite,       // the web buttons
    CloseDialog,   // the close button of a small dialog
};

/// The text in language 1 (Simplified Chinese), 2 (Traditional Chinese) or 3
/// (English); other numbers read as 3.
QString ShellTextIn(ShellText text, int languageNumber);

}  // namespace orvex
