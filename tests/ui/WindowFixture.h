/*
 * Builds the real main window, its Configurator state and the WindowController that joins them,
 * and drives them through named widgets without a real mouse. SetUp runs the start in two steps:
 * BuildWindow covers what the first frame shows, and FinishStart runs once the window is shown. It
 * then closes any message box the start raised. Tests look controls up by object name through Find
 * and send enter, leave and click input to them. Messages and CloseMessages work on the visible
 * top-level message boxes.
 */
#pragma once

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/Configurator.h"
#include "app/MainWindow.h"
#include "app/WindowController.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex::testing {

// The real main window after its start-up sequence, without a mouse.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildWindow();
        window->show();
        // The parts built after the first frame, built now.
        controller->FinishStart();
        // The start may pop message boxes, so closing them here lets every test begin with none
        // open.
        CloseMessages();
    }

    // The window, its state and controller, through the start's first part
    // (what the first frame shows).
    void BuildWindow()
    {
        window = std::make_unique<MainWindow>(false);
        state = std::make_unique<Configurator>();
        // The controller is given the window and the state by reference, so both must exist before
        // it is built.
        controller = std::make_unique<WindowController>(*window, *state);
        controller->Start();
    }

    void TearDown() override
    {
        CloseMessages();
        // Reset before the window because the controller was built over a reference to it; the
        // state stays until the fixture itself is destroyed.
        controller.reset();
        window.reset();
    }

    template <typename T = QWidget>
    T* Find(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        // A missing child is recorded as a test failure with its name, and the lookup then returns
        // the null pointer it got.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QString Picture(const QString& name) const { return Find<SkinPicture>(name)->pictureName(); }
    QString Text(const QString& name) const { return Find<QLabel>(name)->text(); }

    void Enter(const QString& label) const
    {
        // Sent straight to the label so its hover handling runs without moving a real pointer; all
        // three positions are just inside the widget's corner.
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(Find<SkinLabel>(label), &event);
    }
    void Leave(const QString& label) const
    {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(Find<SkinLabel>(label), &event);
    }
    void Click(const QString& label) const { QTest::mouseClick(Find<QWidget>(label), Qt::LeftButton); }

    // The message boxes open now, and closing them.
    static QList<QMessageBox*> Messages()
    {
        QList<QMessageBox*> boxes;
        // Only top-level widgets are scanned, so a message box counts only while it is a visible
        // window of its own.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                boxes << box;
        }
        return boxes;
    }
    static void CloseMessages()
    {
        for (QMessageBox* box : Messages())
            box->close();
        // Lets the close requests be handled before the caller goes on to inspect the window.
        QCoreApplication::processEvents();
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<Configurator> state;
    std::unique_ptr<WindowController> controller;
};

}  // namespace orvex::testing
