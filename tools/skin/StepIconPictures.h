#pragma once

#include <QImage>
#include <QSize>

namespace orvex::skin {

// The number of step icons: one per type digit of a step line (0 delay,
// 1 press, 2 release, 3 / 4 X move right / left, 5 / 6 Y move down / up,
// 7 repeat start, 8 repeat end) and one for a step the table does not know.
inline constexpr int kStepIconCount = 10;
inline constexpr int kStepIconSize = 20;

// ImageList1: the step icons side by side, icon d at x = 20 d. Its top-left
// pixel is fully transparent, as the list's transparent colour.
QImage DrawStepIcons(QSize size);

}  // namespace orvex::skin
