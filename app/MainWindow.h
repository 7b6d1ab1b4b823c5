#pragma once

#include <QPixmap>
#include <QRegion>
#include <QSet>
#include <QWidget>

#include <array>

namespace orvex {

class EngineerPage;
class SkinnedPage;

// The skin picture under the first page, which gives the window its size and
// its outline.
inline QString WindowBackgroundPicture()
{
    return QStringLiteral("L1_BackGround");
}

// The borderless main window TForm1: the four skinned user pages and the
// engineer page, exactly one visible, shaped by the page background (its
// RGB(128, 0, 0) pixels are see-through). It owns the widget tree only; what
// the pages show comes from the application state through the page modules.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Builds what the first frame shows: the four pages with their window
    // and page buttons, the controls of page 1 (Mode A / Mode B). The rest
    // waits for BuildDeferredParts.
    explicit MainWindow(bool engineerButtonsVisible, QWidget* parent = nullptr);

    // The controls the first frame does not show: those of pages 2..4, the
    // engineer page's and the function menus. Once; the window controller
    // runs it right after the first frame.
    void BuildDeferredParts();
    bool DeferredPartsBuilt() const { return m_deferredPartsBuilt; }
    // Puts the controls built by BuildDeferredParts where the Tab order had
    // them when the whole window was built at once; after their roles (which
    // let them take the focus) were given.
    void OrderDeferredTabChain();

    static constexpr int kEngineerPageWidth = 1076;
    static constexpr int kEngineerPageHeight = 640;

    SkinnedPage* Page(int number) const;  // 1..4
    EngineerPage* Engineer() const { return m_engineerPage; }

    // The page of that number (1..4, 6) becomes the only visible one.
    void ShowOnlyPage(int number);
    int VisiblePage() const;

    void LockPages();
    void UnlockPages();
    bool PagesLocked() const;

    // The skin background gives the window and the user pages their size.
    void SetBackgroundSize(const QSize& size);
    QSize BackgroundSize() const { return m_backgroundSize; }
    void FitWindowToSkin();
    void FitWindowToEngineerPage();
    // The window takes the outline of the skin picture of that name: maroon
    // pixels are cut out.
    void ShapeToPicture(const QString& pictureName);

    void CentreOnScreen();

Q_SIGNALS:
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<SkinnedPage*, 4> m_pages{};
    bool m_deferredPartsBuilt = false;
    // The widgets of pages 2..4 before their controls were built.
    std::array<QSet<QWidget*>, 4> m_pageShells;
    // The window's children when its constructor ended (compared, never used).
    QSet<QObject*> m_builtAtConstruction;
    EngineerPage* m_engineerPage = nullptr;
    QSize m_backgroundSize;
    bool m_shaped = false;
    QRegion m_shape;
};

}  // namespace orvex
