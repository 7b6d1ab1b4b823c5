// The floor of the start-up benchmark: a plain Qt window of the given size,
// with nothing in it, from process start to its first painted frame. It
// reports its first paint and peak memory as the configurator does.
//   orvex71-bench-bare-window WIDTH HEIGHT
#include <QApplication>
#include <QWidget>

#include <cstdlib>

#include "app/FirstPaintProbe.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int width = argc > 2 ? std::max(1, std::atoi(argv[1])) : 640;
    const int height = argc > 2 ? std::max(1, std::atoi(argv[2])) : 480;
    QWidget window;
    window.resize(width, height);
    orvex::InstallFirstPaintProbe(&window);
    window.show();
    return application.exec();
}
