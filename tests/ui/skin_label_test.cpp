// A skin label draws its caption itself: to the pixel where Qt's label draws
// the text of a label that takes the keyboard focus (the look the window has
// always had), but without the text document Qt's label would keep for it.
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "CaptionCases.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/SkinLabel.h"

namespace orvex::testing {
namespace {

const CaptionCase kCaptions[] = {
    {"Chinese, centred", "鼠标左键", "WenQuanYi Micro Hei", 9, false, Qt::AlignCenter, {80, 20}, true},
    {"English, narrow face, odd height", "Left Button", "Liberation Sans Narrow", 8, false, Qt::AlignCenter,
     {70, 17}, true},
    {"cut by a narrow label", "Press 'Middle Key' 3s Switch Mode A/Mode B", "Liberation Sans Narrow", 9, false,
     Qt::AlignCenter, {40, 16}, true},
    {"left, after leading blanks", "     Press 'Middle Key' 3s Switch Mode A/Mode B", "Liberation Sans Narrow", 9,
     false, Qt::AlignLeft | Qt::AlignVCenter, {320, 20}, true},
    {"bold and large", "DPI7", "Liberation Sans", 12, true, Qt::AlignCenter, {100, 31}, true},
    {"taller than its label", "Mode B", "Liberation Sans", 14, false, Qt::AlignCenter, {60, 8}, true},
    {"at the bottom", "3200", "Liberation Sans", 9, false, Qt::AlignBottom | Qt::AlignHCenter, {50, 30}, true},
    {"disabled", "宏 Macro", "WenQuanYi Micro Hei", 9, false, Qt::AlignCenter, {90, 22}, false},
};

bool HasTextDocument(const QLabel& label)
{
    for (const QObject* child : label.children()) {
        if (qstrcmp(child->metaObject()->className(), "QWidgetTextControl") == 0)
            return true;
    }
    return false;
}

TEST(SkinLabelTest, DrawsItsCaptionWhereQtsFocusableLabelDrawsIt)
{
    // Drawn one after the other, as the window draws its labels, so that the
    // one document the skin labels share changes caption, font and width
    // between them.
    for (const CaptionCase& c : kCaptions) {
        QLabel reference;
        reference.setFocusPolicy(Qt::TabFocus);
        reference.setTextFormat(Qt::PlainText);
        Style(reference, c);
        reference.setText(QString::fromUtf8(c.caption));
        ASSERT_TRUE(HasTextDocument(reference)) << c.what << ": the reference is not Qt's focusable label";

        SkinLabel label(QStringLiteral("lbl_Test"), nullptr);
        SetControlRole(&label, QAccessible::Button, QString());
        Style(label, c);
        SetLabelText(&label, QString::fromUtf8(c.caption));

        EXPECT_EQ(Render(label), Render(reference)) << c.what;
    }
}

TEST(SkinLabelTest, KeepsNoTextDocumentThroughCaptionsFocusAndShowing)
{
    QWidget window;
    window.resize(200, 100);
    auto* label = new SkinLabel(QStringLiteral("Key1"), &window);
    SetControlRole(label, QAccessible::Button, QString());
    label->setGeometry(10, 10, 80, 20);
    SetLabelText(label, QStringLiteral("Left Button"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    label->setFocus(Qt::TabFocusReason);
    SetLabelText(label, QStringLiteral("鼠标左键"));
    QTest::qWait(0);

    EXPECT_EQ(label->text(), QStringLiteral("鼠标左键"));
    EXPECT_EQ(label->focusPolicy(), Qt::TabFocus);
    EXPECT_TRUE(label->hasFocus());
    EXPECT_FALSE(HasTextDocument(*label));
}

}  // namespace
}  // namespace orvex::testing
