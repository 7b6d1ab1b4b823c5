#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>

#include <initializer_list>

#include "DeviceWindowFixture.h"
#include "app/Navigation.h"
#include "keys/widgets/AssemblyKeyDialog.h"
#include "keys/widgets/MenuPanel.h"

namespace orvex::testing {

// The real window on the simulated mouse (factory image 1: in both profiles
// only button 1 is a left key), read, unlocked and active, with helpers that walk
// the function menus as the mouse does.
class KeyPagesTest : public DeviceWindowTest {
protected:
    void SetUp() override
    {
        DeviceWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        ConnectMouse();
        // The keyboard focus behaves as on a desktop.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    bool Shown(const QString& name) const { return Find<QWidget>(name)->isVisible(); }

    // The menus open from a label or button: a click on it, the pointer over
    // each entry of the path but the last, and a click on the last.
    void Choose(const QString& opener, std::initializer_list<const char*> path)
    {
        Click(opener);
        ASSERT_TRUE(Shown(QStringLiteral("Pnl_Main"))) << opener.toStdString();
        const char* last = nullptr;
        for (const char* entry : path) {
            if (last)
                Enter(QString::fromLatin1(last));
            last = entry;
        }
        Click(QString::fromLatin1(last));
    }

    // A library macro from "Base Macro" (its row in LB_Name).
    void ChooseMacro(const QString& opener, int row)
    {
        Click(opener);
        Enter(QStringLiteral("Key_Macro"));
        auto* list = Find<QListWidget>(QStringLiteral("LB_Name"));
        ASSERT_TRUE(list->isVisible());
        ASSERT_LT(row, list->count());
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    // The combination-key dialog open now.
    static AssemblyKeyDialog* AssemblyDialog()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<AssemblyKeyDialog*>(w); dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    // "User-defined" on opener; the dialog it opens.
    AssemblyKeyDialog* OpenAssemblyDialog(const QString& opener)
    {
        Choose(opener, {"Key_Assembly"});
        AssemblyKeyDialog* dialog = AssemblyDialog();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    QString CodeA(int button) const { return state->Codes().modeA[button - 1]; }
    QString CodeB(int button) const { return state->Codes().modeB[button - 1]; }

    // The language of the window's texts.
    void UseLanguage(int number) { controller->SwitchLanguage(number); }
};

}  // namespace orvex::testing
