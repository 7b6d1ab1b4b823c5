// The Advanced and Light pages as a user works them, on the simulated mouse:
// every change lands in the EEPROM exactly as packed.

#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include "DeviceWindowFixture.h"
#include "PerfPageFixture.h"
#include "app/Navigation.h"
#include "perf/widgets/EngineerPage.h"

namespace orvex::testing {
namespace {

class PerfEndToEnd : public DeviceWindowTest {
protected:
    void Retype(const QString& name, const QString& text)
    {
        auto* edit = Find<TIntEdit>(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    static Byte Checksum(const ImageBuffer& image, int offset, int count)
    {
        int sum = 0;
        for (int i = 0; i < count; ++i)
            sum += image[offset + i];
        return static_cast<Byte>((sum & 0xFF) ^ 0x5A);
    }

    QJsonObject ShowJson(const ImageBuffer& image)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mouse.bin"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(image.data()), image.size());
        file.close();
        QProcess cli;
        cli.start(QStringLiteral(ORVEX71CTL_PATH),
                  {QStringLiteral("--json"), QStringLiteral("show"), QStringLiteral("--image"), path});
        EXPECT_TRUE(cli.waitForFinished(60000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    }
};

TEST_F(PerfEndToEnd, AdvancedAndLightPagesWriteExactlyWhatWasChosen)
{
    // The mouse: factory image 1 with an AIM key on Mode A button 8.
    const ImageBuffer before = ImageWith([](ImageBuffer& image) { PutAimKey(image, 8, 2); });
    Mouse().SetEeprom(before);
    ConnectMouse();
    controller->Perf().SetColourPicker([](const QColor&) -> std::optional<QColor> { return QColor(10, 20, 30); });

    // Advanced page: six levels become five and six again, level 3 current
    // at 1600, AIM 4000, five shots 40 × 8 ms apart, level 2 coloured.
    Click(QStringLiteral("Btn_Adv_1"));
    ASSERT_EQ(window->VisiblePage(), 2);
    Click(QStringLiteral("lbl_DPI6"));
    Click(QStringLiteral("lbl_DPI6"));
    Click(QStringLiteral("Img_DPI3"));
    Click(QStringLiteral("Img_DPI3_5"));
    Click(QStringLiteral("Img_AIMKey_9"));
    Retype(QStringLiteral("Edt_Repeat1"), QStringLiteral("5"));
    Retype(QStringLiteral("Edt_DelayTime1"), QStringLiteral("40"));
    Click(QStringLiteral("lbl_DPI2Col"));

    // Light page: LED off, mode 4 at speed step 5, ten LEDs, Mode B colour.
    Click(QStringLiteral("Btn_Breath_2"));
    ASSERT_EQ(window->VisiblePage(), 3);
    controller->Perf().SetColourPicker([](const QColor&) -> std::optional<QColor> { return QColor(200, 100, 50); });
    Click(QStringLiteral("lbl_LEDOff"));
    Click(QStringLiteral("lbl_MCULEDMode4"));
    Click(QStringLiteral("Img_MCULEDStep_6"));
    Click(QStringLiteral("Img_MCULEDNum_7"));
    Click(QStringLiteral("IB_Mode2Color"));

    AndWait([this] { Click(QStringLiteral("Btn_Apply_3")); });
    EXPECT_TRUE(Messages().isEmpty());

    ImageBuffer expected = before;
    expected[2] = 6;                                      // CpiLevelCount
    expected[3] = static_cast<Byte>((before[3] & 0x0F) | (3 << 4));  // 13 − 10 LEDs
    expected[6 + 2] = 4;                                  // level 3: 1600
    expected[23] = 200, expected[24] = 100, expected[25] = 50;        // Mode B colour
    expected[26 + 3] = 10, expected[27 + 3] = 20, expected[28 + 3] = 30;  // level 2 RGB
    expected[47] = Checksum(expected, 0, 47);
    expected[0x30 + 0] = 2, expected[0x30 + 1] = 253;     // current level 3 and its complement
    expected[0x30 + 2] = 0xAC, expected[0x30 + 3] = 0x53;  // mode 4, LED off, step 5
    expected[0x40 + 3 * 7 + 1] = 8;                       // the AIM key: 4000
    expected[0x40 + 54] = Checksum(expected, 0x40, 54);
    expected[0xF0 + 2] = 4, expected[0xF0 + 8] = 40;      // five shots, 320 ms
    expected[0xF0 + 10] = Checksum(expected, 0xF0, 10);
    const ImageBuffer written = Mouse().Eeprom();
    for (std::size_t i = 0; i < written.size(); ++i)
        EXPECT_EQ(int(written[i]), int(expected[i])) << "byte 0x" << std::hex << i;

    const QJsonObject shown = ShowJson(written);
    EXPECT_TRUE(shown.value(QStringLiteral("repaired")).toArray().isEmpty());
    const QJsonObject cpi = shown.value(QStringLiteral("cpi")).toObject();
    EXPECT_EQ(cpi.value(QStringLiteral("count")).toInt(), 6);
    EXPECT_EQ(cpi.value(QStringLiteral("current")).toInt(), 3);
    EXPECT_EQ(cpi.value(QStringLiteral("levels")).toArray().at(2).toInt(), 1600);
    EXPECT_EQ(cpi.value(QStringLiteral("aim")).toInt(), 4000);
    const QJsonObject fire = shown.value(QStringLiteral("fire")).toObject();
    EXPECT_EQ(fire.value(QStringLiteral("shots")).toInt(), 5);
    EXPECT_EQ(fire.value(QStringLiteral("intervalMs")).toInt(), 320);
    const QJsonObject led = shown.value(QStringLiteral("led")).toObject();
    EXPECT_EQ(led.value(QStringLiteral("count")).toInt(), 10);
    EXPECT_FALSE(led.value(QStringLiteral("on")).toBool());
    EXPECT_EQ(led.value(QStringLiteral("mode")).toInt(), 4);
}

TEST_F(PerfEndToEnd, EngineerFieldsIdentityWriteAndMacroImport)
{
    ConnectMouse();
    // The identity bytes the check read from the mouse.
    EXPECT_EQ(Find<TIntEdit>(QStringLiteral("edt_VendorID_Rd"))->text(), "255");
    EXPECT_EQ(Find<TIntEdit>(QStringLiteral("edt_ProductID_Rd"))->text(), "255");

    // btn_Write writes the engineer page as Apply does.
    Find<QComboBox>(QStringLiteral("cb_FireCount"))->setCurrentIndex(7);
    AndWait([this] { window->Engineer()->writeClicked(); });
    EXPECT_EQ(Mouse().Eeprom()[0xF0 + 2], 8);

    // Btn_ImportBaseMacro writes a macro-area file's first 1792 bytes.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("macros.bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1792, '\0'));
    file.close();
    ImageBuffer eeprom = Mouse().Eeprom();
    eeprom[0x100 + 5] = 0x77;
    Mouse().SetEeprom(eeprom);
    device->SetFileChooser([path](bool) { return path; });
    AndWait([this] { window->Engineer()->importBaseMacroClicked(); });
    EXPECT_EQ(Mouse().Eeprom()[0x100 + 5], 0x00);
}

}  // namespace
}  // namespace orvex::testing
