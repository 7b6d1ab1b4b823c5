// Library macros given to buttons through "Base Macro": placed in a device
// slot by the slot rule, their reference on the button, their name on it.
#include "KeyPagesFixture.h"
#include "macro/DeviceMacroSlots.h"
#include "keys/KeyTexts.h"

namespace orvex::testing {
namespace {

using KeyMacros = KeyPagesTest;

// The code a library macro of that row gets in that slot.
QString Reference(const MacroLibrary& library, int row, int slot)
{
    const ReleaseMode mode = library.Record(row)[0] == 1 ? ReleaseMode::Stop : ReleaseMode::Continue;
    return MacroReferenceCode(slot, mode);
}

TEST_F(KeyMacros, AMacroGoesIntoAFreeSlotAndItsNameOnTheButton)
{
    const MacroLibrary& library = state->Library();
    ASSERT_GE(library.Count(), 3);
    ChooseMacro(QStringLiteral("Key4"), 1);
    EXPECT_FALSE(Shown(QStringLiteral("LB_Name")));
    EXPECT_FALSE(Find<QWidget>(QStringLiteral("Key4"))->hasFocus()) << "a click leaves the focus where it was";
    EXPECT_EQ(Text(QStringLiteral("Key4")), library.Name(1));
    EXPECT_EQ(CodeA(4), Reference(library, 1, 1));
    EXPECT_EQ(state->MacroSlots().names[0], library.NameField(1));
    EXPECT_EQ(state->MacroSlots().records[0], library.Record(1));
    // The macro area the next Apply writes holds it.
    EXPECT_EQ(state->Image().sections.macroArea, RefreshBaseMacroBuf(state->MacroSlots()));
    EXPECT_EQ(Find<QListWidget>(QStringLiteral("LB_MacroName"))->item(0)->text(), library.Name(1));

    ChooseMacro(QStringLiteral("Key5"), 2);
    EXPECT_EQ(CodeA(5), Reference(library, 2, 2));
    EXPECT_EQ(state->MacroSlots().names[1], library.NameField(2));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(KeyMacros, AButtonGivenAnotherMacroHandsOverItsSlot)
{
    const MacroLibrary& library = state->Library();
    ChooseMacro(QStringLiteral("Key4"), 0);  // slot 1
    ChooseMacro(QStringLiteral("Key5"), 1);  // slot 2
    // Key4's own reference does not hold slot 1: slots in use {2} give 1.
    ChooseMacro(QStringLiteral("Key4"), 2);
    EXPECT_EQ(CodeA(4), Reference(library, 2, 1));
    EXPECT_EQ(state->MacroSlots().names[0], library.NameField(2));
    EXPECT_EQ(state->MacroSlots().names[1], library.NameField(1)) << "Key5's slot is never taken";
    EXPECT_EQ(CodeA(5), Reference(library, 1, 2));
}

TEST_F(KeyMacros, WithEverySlotInUseNothingChangesAndTheUserIsTold)
{
    const MacroLibrary& library = state->Library();
    ASSERT_GE(library.Count(), 8);
    // Mode B buttons 2..8 run seven different macros.
    for (int button = 2; button <= 8; ++button)
        ASSERT_TRUE(state->AssignLibraryMacro({KeyMode::B, button}, button - 2).Stored());
    const DeviceMacroSlots slots = state->MacroSlots();
    const QString caption = Text(QStringLiteral("Key3"));

    for (const int language : {1, 3}) {
        UseLanguage(language);
        ChooseMacro(QStringLiteral("Key3"), 7);
        EXPECT_EQ(MessageTexts(), QStringList{NoFreeMacroSlotText(language)});
        CloseMessages();
    }
    EXPECT_EQ(state->MacroSlots(), slots);
    EXPECT_EQ(CodeA(3), QStringLiteral("010200"));
    EXPECT_EQ(Text(QStringLiteral("Key3")), state->KeyFunctionName(QStringLiteral("010200")));
    EXPECT_FALSE(caption.isEmpty());
}

TEST_F(KeyMacros, TheLastLeftKeyIsNotGivenAMacro)
{
    ChooseMacro(QStringLiteral("Key1"), 0);
    EXPECT_EQ(MessageTexts(), QStringList{state->Text(QStringLiteral("Str108"))});
    EXPECT_EQ(CodeA(1), QStringLiteral("010100"));
    EXPECT_EQ(Text(QStringLiteral("Key1")), state->Text(QStringLiteral("Str210")));
    EXPECT_EQ(state->MacroSlots(), DeviceMacroSlots{});
}

TEST_F(KeyMacros, EngineerRowsTakeMacrosToo)
{
    controller->Pages().OpenPage(CurrentPage::Engineer);
    ChooseMacro(QStringLiteral("btn_Key207"), 3);
    EXPECT_EQ(CodeB(7), Reference(state->Library(), 3, 1));
    EXPECT_EQ(Find<QAbstractButton>(QStringLiteral("btn_Key207"))->text(), state->Library().Name(3));
}

}  // namespace
}  // namespace orvex::testing
