// zantrel-dialog-shots LANGUAGE FOLDER: takes a picture of each of the game's
// dialogs in LANGUAGE ("en" for the game's own) as FOLDER/NAME-LANGUAGE.png,
// and names every text that does not fit its control. Exits with 1 when one
// does not.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "DialogGallery.h"
#include "app/Translations.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: zantrel-dialog-shots LANGUAGE FOLDER\n");
        return 2;
    }
    const QString language = arguments[1];
    const QDir folder(arguments[2]);
    if (language != QStringLiteral("en") && !zantrel::InstallTranslations(app, language)) {
        std::fprintf(stderr, "zantrel-dialog-shots: no translation for %s\n", qPrintable(language));
        return 2;
    }
    if (!folder.mkpath(QStringLiteral(".")))
        return 2;
    int misfits = 0;
    for (const zantrel::CGalleryDialog& shown : zantrel::ShowGalleryDialogs()) {
        // The caption as a window manager would show it, above the client.
        const QImage client = shown.dialog->grab().toImage();
        const int captionHeight = shown.dialog->fontMetrics().height() + 8;
        QImage picture(client.width(), client.height() + captionHeight, QImage::Format_RGB32);
        picture.fill(QColor(0x30, 0x30, 0x80));
        QPainter painter(&picture);
        painter.setPen(Qt::white);
        painter.drawText(QRect(4, 0, client.width() - 8, captionHeight), Qt::AlignVCenter | Qt::AlignLeft,
                         shown.dialog->windowTitle());
        painter.drawImage(0, captionHeight, client);
        painter.end();
        const QString path = folder.filePath(QStringLiteral("%1-%2.png").arg(shown.name, language));
        if (!picture.save(path))
            return 2;
        for (const QString& misfit : zantrel::TextsThatDoNotFit(*shown.dialog)) {
            std::printf("%s %s: %s\n", qPrintable(language), qPrintable(shown.name), qPrintable(misfit));
            ++misfits;
        }
    }
    return misfits == 0 ? 0 : 1;
}
