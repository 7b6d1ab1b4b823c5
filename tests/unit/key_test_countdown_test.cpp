/*
 * Tests the key-test countdown. Each OnTick(false) counts a caption down from "5..." to "1...",
 * and a tick with a key pressed clears the caption and restarts the count. The sixth quiet tick in
 * a row reports finished with an empty caption.
 */
#include "keys/KeyTestCountdown.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(KeyTestCountdownTest, SixQuietTicksEndTheTestAndAKeyStartsTheCountAgain)
{
    KeyTestCountdown countdown;
    EXPECT_EQ(countdown.OnTick(false).caption, QStringLiteral("5..."));
    EXPECT_EQ(countdown.OnTick(false).caption, QStringLiteral("4..."));
    const KeyTestCountdown::Tick hit = countdown.OnTick(true);
    EXPECT_TRUE(hit.caption.isEmpty()) << "a key puts the button's caption back";
    EXPECT_FALSE(hit.finished);
    for (const char* expected : {"5...", "4...", "3...", "2...", "1..."}) {
        const KeyTestCountdown::Tick tick = countdown.OnTick(false);
        EXPECT_EQ(tick.caption, QString::fromLatin1(expected));
        EXPECT_FALSE(tick.finished);
    }
    const KeyTestCountdown::Tick last = countdown.OnTick(false);
    EXPECT_TRUE(last.finished);
    EXPECT_TRUE(last.caption.isEmpty());
}

}  // namespace
}  // namespace orvex
