#include "GameFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zantrel {

namespace {

// Copies what the folder lacks. A file that cannot be copied is left out: the
// game starts all the same, as it does without a levels file.
void CopyMissingFiles(const QDir& from, const QDir& to)
{
    QDirIterator files(from.path(), QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString relative = from.relativeFilePath(source);
        const QString target = to.filePath(relative);
        // A dangling link counts as a file of the player's too.
        if (QFileInfo(target).exists() || QFileInfo(target).isSymLink())
            continue;
        if (!to.mkpath(QFileInfo(relative).path()))
            continue;
        if (QFile::copy(source, target)) {
            // The player owns the copy, whatever modes the installed file has.
            QFile::setPermissions(target,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
    }
}

} // namespace

QString ShippedDataFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/") +
                           QStringLiteral(ZANTREL_DATA_FROM_BINARY));
}

QString UserGameFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zantrel");
}

QString EnterGameFolder(const QString& folder, const QString& shippedData)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QCoreApplication::translate("GameFolder", "\"%1\" is not a folder").arg(folder);
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("GameFolder", "cannot make the folder \"%1\"").arg(folder);
    const QDir shipped(shippedData);
    if (!shippedData.isEmpty() && shipped.exists())
        CopyMissingFiles(shipped, QDir(folder));
    if (!QDir::setCurrent(folder))
        return QCoreApplication::translate("GameFolder", "cannot enter the folder \"%1\"").arg(folder);
    return {};
}

std::filesystem::path GameFolder()
{
    return QDir::currentPath().toStdString();
}

} // namespace zantrel
