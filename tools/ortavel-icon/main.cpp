// ortavel-icon: writes the program's icon (the scale of the main window) as PNG files of the given
// sizes into a hicolor icon tree, for the desktop entry of the installed package. Runs at build time.
#include "shell/uRibbonIcons.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: ortavel-icon FOLDER SIZE...\n";
        return 2;
    }
    for (const QString& text : args.mid(2)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size < 16 || size > 512) {
            QTextStream(stderr) << "ortavel-icon: not a size: " << text << '\n';
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(1)).arg(size);
        if (!QDir().mkpath(folder) ||
            !RibbonIconImage(TRibbonIcon::Scale, size).save(folder + QStringLiteral("/ortavel.png"))) {
            QTextStream(stderr) << "ortavel-icon: cannot write " << folder << "/ortavel.png\n";
            return 1;
        }
    }
    return 0;
}
