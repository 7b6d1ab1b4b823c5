// As a user would: a function, a combination and a library macro given to
// three buttons through the menus, Apply, and the simulated mouse's EEPROM
// holds exactly those.
#include <QCheckBox>

#include "KeyPagesFixture.h"
#include "config/Checksum.h"

namespace orvex::testing {
namespace {

using KeyPagesEndToEnd = KeyPagesTest;

QList<int> ButtonBytes(const ImageBuffer& eeprom, KeyMode mode, int button)
{
    const int at = layout::kProfile.offset + (mode == KeyMode::A ? 0 : 27) + 3 * (button - 1);
    return {eeprom[at], eeprom[at + 1], eeprom[at + 2]};
}

bool Sealed(const ImageBuffer& eeprom, const SectionPlace& place, int checksumAt)
{
    return eeprom[place.offset + checksumAt] == SectionChecksum(&eeprom[place.offset], checksumAt);
}

TEST_F(KeyPagesEndToEnd, FunctionCombinationAndMacroReachTheMouse)
{
    UseLanguage(3);
    // A function: WWW Fn, Refresh on button 3.
    Choose(QStringLiteral("Key3"), {"Key_WWW", "Key_WWWRefresh"});
    // A combination: Ctrl and Shift ticked, A pressed, on button 5.
    AssemblyKeyDialog* dialog = OpenAssemblyDialog(QStringLiteral("Key5"));
    ASSERT_NE(dialog, nullptr);
    for (const char* box : {"CB_Ctrl", "CB_Shift"})
        QTest::mouseClick(dialog->findChild<QCheckBox*>(QLatin1String(box)), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QTest::keyClick(dialog->findChild<QWidget*>(QStringLiteral("Edt_Assembly")), Qt::Key_A);
    QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("IB_Confirm")), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    // A library macro: the third of the library, on button 4.
    const int row = 2;
    ChooseMacro(QStringLiteral("Key4"), row);
    EXPECT_EQ(Text(QStringLiteral("Key3")), QStringLiteral("Refresh"));
    EXPECT_EQ(Text(QStringLiteral("Key5")), QStringLiteral("Ctrl+Shift+A"));
    EXPECT_EQ(Text(QStringLiteral("Key4")), state->Library().Name(row));
    EXPECT_TRUE(Messages().isEmpty());

    AndWait([this] { Click(QStringLiteral("Btn_Apply_1")); });
    EXPECT_TRUE(Messages().isEmpty());

    const ImageBuffer eeprom = Mouse().Eeprom();
    const MacroRecord record = state->Library().Record(row);
    const int type = record[0] == 1 ? 0x0E : 0x06;
    EXPECT_EQ(ButtonBytes(eeprom, KeyMode::A, 3), QList<int>({0x03, 0x02, 0x27}));
    EXPECT_EQ(ButtonBytes(eeprom, KeyMode::A, 4), QList<int>({type, 0x01, 0x21}));
    EXPECT_EQ(ButtonBytes(eeprom, KeyMode::A, 5), QList<int>({0x02, 0x03, 0x04}));
    EXPECT_EQ(ButtonBytes(eeprom, KeyMode::A, 1), QList<int>({0x01, 0x01, 0x00})) << "the rest as read";
    EXPECT_EQ(ButtonBytes(eeprom, KeyMode::B, 3), QList<int>({0x01, 0x02, 0x00}));

    // Slot 1 (EEPROM 0x100): the library macro's name, then its record.
    const MacroNameField name = state->Library().NameField(row);
    EXPECT_TRUE(std::equal(name.begin(), name.end(), eeprom.begin() + 0x100));
    EXPECT_TRUE(std::equal(record.begin(), record.end(), eeprom.begin() + 0x120));

    EXPECT_TRUE(Sealed(eeprom, layout::kProfile, profile::kChecksum));
    EXPECT_TRUE(Sealed(eeprom, layout::kParameterA, parameter_a::kChecksum));
    EXPECT_TRUE(Sealed(eeprom, layout::kFireKey, fire_key::kChecksum));
    EXPECT_EQ(eeprom[layout::kImageTypeMarkerOffset], layout::kImageTypeMarker);

    // Read back, the pages name the three buttons the same way.
    AndWait([this] { Click(QStringLiteral("Btn_Read_1")); });
    EXPECT_EQ(Text(QStringLiteral("Key3")), QStringLiteral("Refresh"));
    EXPECT_EQ(Text(QStringLiteral("Key4")), state->Library().Name(row));
    EXPECT_EQ(Text(QStringLiteral("Key5")), QStringLiteral("Ctrl+Shift+A"));
}

}  // namespace
}  // namespace orvex::testing
