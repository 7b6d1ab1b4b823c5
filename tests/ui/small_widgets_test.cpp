/*
 * Checks the numeric edits' key filtering and number conversion, and how TRectShape sizes its
 * shape and shadow rectangles from its pen and shadow settings.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "ui/widgets/NumericEdit.h"
#include "ui/widgets/RectShape.h"

namespace orvex {
namespace {

TEST(NumericEditTest, FiltersTypedCharactersAndReadsValues)
{
    TIntEdit decimal(QStringLiteral("edt"));
    QTest::keyClicks(&decimal, QStringLiteral("1a2-b3"));
    // Letters and the minus sign are dropped, so only decimal digits reach the text.
    EXPECT_EQ(decimal.text(), QStringLiteral("123"));
    QTest::keyClick(&decimal, Qt::Key_Backspace);
    EXPECT_EQ(decimal.Value(), 12);
    decimal.clear();
    EXPECT_EQ(decimal.Value(), 0);
    decimal.SetValue(0);
    // Zero is shown as empty text, and empty text reads as 0.
    EXPECT_TRUE(decimal.text().isEmpty());
    decimal.SetValue(255);
    EXPECT_EQ(decimal.text(), QStringLiteral("255"));

    THexEdit hex(QStringLiteral("hex"));
    QTest::keyClicks(&hex, QStringLiteral("fgF"));
    // 'g' is not a hex digit. Typed letters keep their case, while SetValue writes upper case.
    EXPECT_EQ(hex.text(), QStringLiteral("fF"));
    hex.setText(QStringLiteral("ff"));
    EXPECT_EQ(hex.Value(), 255);
    hex.SetValue(255);
    EXPECT_EQ(hex.text(), QStringLiteral("FF"));

    hex.SetIsFilter(false);
    hex.clear();
    QTest::keyClicks(&hex, QStringLiteral("zz"));
    EXPECT_EQ(hex.text(), QStringLiteral("zz"));
}

TEST(RectShapeTest, PaintsTheDocumentedRectangles)
{
    TRectShape shape(QStringLiteral("cs"));
    shape.resize(32, 32);
    shape.SetPen(QPen(Qt::black, 1));
    shape.SetShadowOffset(2);
    shape.SetShadow(false);
    // From (0, 0) to (32, 32), right and bottom edges excluded.
    EXPECT_EQ(shape.ShapeRect(), QRect(0, 0, 32, 32));
    EXPECT_TRUE(shape.ShadowRect().isEmpty());

    shape.SetShadow(true);
    // With offset 2 on a 32 by 32 widget, the shadow moves 2 right and 2 down, and both rectangles
    // shrink to 30 by 30.
    EXPECT_EQ(shape.ShadowRect(), QRect(2, 2, 30, 30));
    EXPECT_EQ(shape.ShapeRect(), QRect(0, 0, 30, 30));

    // Without a pen both rectangles are one pixel smaller.
    shape.SetPen(Qt::NoPen);
    EXPECT_EQ(shape.ShadowRect(), QRect(2, 2, 30, 30));
    EXPECT_EQ(shape.ShapeRect(), QRect(0, 0, 30, 30));
    EXPECT_EQ(TRectShape(QStringLiteral("fresh")).size(), QSize(65, 65));
}

}  // namespace
}  // namespace orvex
