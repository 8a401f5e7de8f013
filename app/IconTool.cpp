// velnori-icon DIR: writes the program's icon as DIR/<size>x<size>/apps/velnori.png for the
// desktop entry, from the same drawing the windows use.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "AppIcon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velnori-icon DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(dir) || !velnori::PaintAppIcon(size).save(dir + "/velnori.png")) {
            std::fprintf(stderr, "velnori-icon: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
