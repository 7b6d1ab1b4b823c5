#pragma once

#include <QTest>

#include "WindowFixture.h"
#include "config/Checksum.h"
#include "config/FactoryImages.h"
#include "app/SkinnedPage.h"
#include "perf/widgets/EngineerPage.h"
#include "perf/widgets/PerformancePages.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/NumericEdit.h"

namespace orvex::testing {

// Images for the performance pages: factory image 1 (controller LED, six
// levels at 800 .. 6400, level 2 current) with changes, checksums resealed.
inline ImageBuffer ImageWith(const std::function<void(ImageBuffer&)>& change)
{
    ImageBuffer image = LoadFactoryImage(1);
    change(image);
    image[47] = SectionChecksum(image.data(), 47);
    image[0x40 + 54] = SectionChecksum(image.data() + 0x40, 54);
    image[0xF0 + 10] = SectionChecksum(image.data() + 0xF0, 10);
    return image;
}

// Mode A button (1..9) gets the AIM key with value index p1.
inline void PutAimKey(ImageBuffer& image, int button, int p1, bool modeB = false)
{
    const int at = 0x40 + (modeB ? 27 : 0) + 3 * (button - 1);
    image[at] = 0x0A;
    image[at + 1] = static_cast<Byte>(p1);
    image[at + 2] = 0x00;
}

// The window with an image shown as after a read, the colour dialog replaced.
class PerfPageTest : public WindowTest {
protected:
    void Show(const ImageBuffer& image)
    {
        state->TakeOverImage(image);
        controller->ShowImage();
        controller->Perf().SetColourPicker([this](const QColor&) { return pickedColour; });
    }

    TIntEdit* Edit(const QString& name) const { return Find<TIntEdit>(name); }
    // Types into an edit as the user does: select all, type, leave.
    void Retype(const QString& name, const QString& text, bool leave = true)
    {
        TIntEdit* edit = Edit(name);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
        if (leave)
            QTest::keyClick(edit, Qt::Key_Return);
    }
    QString Lit(const QString& pattern, int count) const
    {
        QString lit;
        for (int j = 1; j <= count; ++j)
            lit += Picture(pattern.arg(j)).endsWith(QLatin1String("_E")) ? QLatin1Char('#') : QLatin1Char('.');
        return lit;
    }

    std::optional<QColor> pickedColour;
};

}  // namespace orvex::testing
