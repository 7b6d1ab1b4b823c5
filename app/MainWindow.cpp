#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWindow>

#include "app/PageChrome.h"
#include "app/SkinnedPage.h"
#include "keys/widgets/FunctionMenus.h"
#include "keys/widgets/MainPageControls.h"
#include "macro/widgets/MacroPageControls.h"
#include "perf/widgets/AdvancedPageControls.h"
#include "perf/widgets/EngineerPage.h"
#include "perf/widgets/LightPageControls.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/FontSubstitutes.h"
#include "ui/widgets/SkinPictures.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {
MainWindow::MainWindow(bool engineerButtonsVisible, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("ORVEX71 Gaming Mouse v1.0"));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowIcon(AppIcon());
    InstallAccessibleControls();
    InstallFontSubstitutes();

    for (int n = 1; n <= 4; ++n) {
        auto* page = new SkinnedPage(n, this);
        m_pages[n - 1] = page;
        if (n == 1)
            CreateMainPageControls(page);
        CreatePageChrome(page, n);
        for (const char* prefix : {"Img_", "Btn_"}) {
            QWidget* engineerButton =
                page->findChild<QWidget*>(CopyName(QLatin1String(prefix), QStringLiteral("Engineer"), n));
            engineerButton->setVisible(engineerButtonsVisible);
        }
        page->FinishStacking();
    }

    m_engineerPage = new EngineerPage(this, EngineerPage::DeferControls::Yes);

    AddHiddenRadioGroup(this, QStringLiteral("gbCurrentPage"),
                        {QStringLiteral("rb_1"), QStringLiteral("rb_2"), QStringLiteral("rb_4"),
                         QStringLiteral("rb_5"), QStringLiteral("rb_6"), QStringLiteral("rb_7")});
    AddHiddenRadioGroup(this, QStringLiteral("gbLanguage"),
                        {QStringLiteral("rb_Lang1"), QStringLiteral("rb_Lang2"), QStringLiteral("rb_Lang3")});

    ShowOnlyPage(1);
    for (QObject* child : children())
        m_builtAtConstruction.insert(child);
    RefreshControlTable(this);
}

void MainWindow::BuildDeferredParts()
{
    if (m_deferredPartsBuilt)
        return;
    m_deferredPartsBuilt = true;
    // What was put on the window since its construction (the status line)
    // stays above the menus, as when everything was built at once.
    const QObjectList before = children();

    for (int n = 2; n <= 4; ++n) {
        const QList<QWidget*> existing = m_pages[n - 1]->findChildren<QWidget*>();
        m_pageShells[n - 1] = QSet<QWidget*>(existing.cbegin(), existing.cend());
    }
    CreateAdvancedPageControls(m_pages[1]);
    CreateLightPageControls(m_pages[2]);
    CreateMacroPageControls(m_pages[3]);
    // Built under hidden pages, they show with their page; the page covers
    // and the exit and minimise buttons go back on top.
    for (int n = 2; n <= 4; ++n)
        m_pages[n - 1]->FinishStacking();
    m_engineerPage->BuildControls();
    CreateFunctionMenus(this);
    for (QObject* child : before) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && !m_builtAtConstruction.contains(child))
            widget->raise();
    }
    RefreshControlTable(this);
}

void MainWindow::OrderDeferredTabChain()
{
    // A page's own controls come before its copy of the window and page
    // buttons in the Tab order, right after its cover, as when every page was
    // built at once. Tab order can only be set between widgets that take the
    // focus, so each takes it for the moment of the move.
    const auto move = [](QWidget* previous, QWidget* next) {
        const Qt::FocusPolicy previousPolicy = previous->focusPolicy();
        const Qt::FocusPolicy nextPolicy = next->focusPolicy();
        previous->setFocusPolicy(Qt::TabFocus);
        next->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(previous, next);
        previous->setFocusPolicy(previousPolicy);
        next->setFocusPolicy(nextPolicy);
    };
    for (int n = 2; n <= 4; ++n) {
        QList<QWidget*> built;
        for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
            // A widget with a focus proxy (a list's viewport) stands for its
            // proxy, which is moved itself.
            if (m_pages[n - 1]->isAncestorOf(w) && !m_pageShells[n - 1].contains(w) && !w->focusProxy())
                built << w;
        }
        QWidget* previous = m_pages[n - 1]->Cover();
        for (QWidget* w : built) {
            move(previous, w);
            previous = w;
        }
        m_pageShells[n - 1].clear();
    }
}

SkinnedPage* MainWindow::Page(int number) const
{
    return m_pages.at(number - 1);
}

void MainWindow::ShowOnlyPage(int number)
{
    for (SkinnedPage* page : m_pages)
        page->setVisible(page->Number() == number);
    m_engineerPage->setVisible(number == 6);
}

int MainWindow::VisiblePage() const
{
    for (SkinnedPage* page : m_pages) {
        if (page->isVisibleTo(this))
            return page->Number();
    }
    return m_engineerPage->isVisibleTo(this) ? 6 : 0;
}

void MainWindow::LockPages()
{
    for (SkinnedPage* page : m_pages)
        page->Cover()->show();
}

void MainWindow::UnlockPages()
{
    for (SkinnedPage* page : m_pages)
        page->Cover()->hide();
}

bool MainWindow::PagesLocked() const
{
    return m_pages[0]->Cover()->isVisibleTo(m_pages[0]);
}

void MainWindow::SetBackgroundSize(const QSize& size)
{
    m_backgroundSize = size;
    for (SkinnedPage* page : m_pages)
        page->SizeCover(size);
}

void MainWindow::FitWindowToSkin()
{
    resize(m_backgroundSize);
    for (SkinnedPage* page : m_pages)
        page->setGeometry(QRect(QPoint(0, 0), m_backgroundSize));
    m_engineerPage->setGeometry(0, 0, kEngineerPageWidth, kEngineerPageHeight);
    if (m_shaped)
        setMask(m_shape);
}

void MainWindow::FitWindowToEngineerPage()
{
    resize(kEngineerPageWidth, kEngineerPageHeight);
    for (SkinnedPage* page : m_pages)
        page->setGeometry(QRect(QPoint(0, 0), m_backgroundSize));
    m_engineerPage->setGeometry(0, 0, kEngineerPageWidth, kEngineerPageHeight);
    // The engineer page is a plain rectangle.
    clearMask();
}

void MainWindow::ShapeToPicture(const QString& pictureName)
{
    m_shape = SkinPictureOutline(pictureName);
    m_shaped = true;
    if (VisiblePage() != 6)
        setMask(m_shape);
}

void MainWindow::CentreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - m_backgroundSize.width()) / 2,
         area.y() + (area.height() - m_backgroundSize.height()) / 2);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    Q_EMIT closing();
    event->accept();
}

}  // namespace orvex
