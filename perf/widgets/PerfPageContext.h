#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

namespace orvex {

// What the performance pages need from the window around them.
struct PerfPageContext {
    // Closes the assignment menus before a change of the CPI levels.
    std::function<void()> hideAllMenus;
    // The platform's colour dialog: the chosen colour, nullopt when
    // cancelled. Tests put their choice here.
    std::function<std::optional<QColor>(const QColor& initial)> pickColour;
};

}  // namespace orvex
