// Writes the game's icon into a folder: SIZExSIZE.png for every installed size
// and scalable.svg.
//
//   zantrel-icon data/icons

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "IconArt.h"

// Exits with 2 for wrong usage and 1 when the folder or a file cannot be written. It stops at the
// first failure, and files written before that stay in place.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zantrel-icon OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath() also creates missing parent folders and succeeds when the folder already exists, so
    // the tool can be run again over its earlier output.
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "zantrel-icon: cannot make %s\n", argv[1]);
        return 1;
    }
    for (int size : zantrel::icon::IconSizes()) {
        const QString name = folder.filePath(QStringLiteral("%1x%1.png").arg(size));
        if (!zantrel::icon::RenderIcon(size).save(name, "PNG")) {
            std::fprintf(stderr, "zantrel-icon: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    QFile svg(folder.filePath(QStringLiteral("scalable.svg")));
    // The bytes are UTF-8 to agree with the encoding declared in the SVG's first line.
    if (!svg.open(QIODevice::WriteOnly) || svg.write(zantrel::icon::IconSvg().toUtf8()) < 0) {
        std::fprintf(stderr, "zantrel-icon: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
