#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zantrel {

namespace {

const QString kTranslationFolder = QStringLiteral(":/translations");

// "de-DE" names a language as QLocale writes it, "de_DE" as files do.
QString FileLanguage(const QString& uiLanguage)
{
    return QString(uiLanguage).replace(QLatin1Char('-'), QLatin1Char('_'));
}

} // namespace

QStringList TranslatedLanguages()
{
    QStringList languages;
    const QDir folder(kTranslationFolder);
    for (const QString& file : folder.entryList({QStringLiteral("zantrel_*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(8, file.size() - 8 - 3);
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages)
{
    const QStringList translated = TranslatedLanguages();
    for (const QString& uiLanguage : uiLanguages) {
        const QString wanted = FileLanguage(uiLanguage);
        // English is the game's own language: wanted first, it wins.
        if (QLocale(wanted).language() == QLocale::English)
            return QString();
        // "pt_BR" only by its name; "de_AT" by its own or by "de".
        for (const QString& language : translated)
            if (wanted.compare(language, Qt::CaseInsensitive) == 0)
                return language;
        const QString base = wanted.section(QLatin1Char('_'), 0, 0);
        for (const QString& language : translated)
            if (base.compare(language, Qt::CaseInsensitive) == 0)
                return language;
    }
    return QString();
}

bool InstallTranslations(QCoreApplication& app, const QString& language)
{
    if (language.isEmpty())
        return false;
    auto* game = new QTranslator(&app);
    if (!game->load(QStringLiteral("zantrel_") + language, kTranslationFolder)) {
        delete game;
        return false;
    }
    QCoreApplication::installTranslator(game);
    // Qt's own texts come from the system's translations; without them the
    // standard dialogs simply stay English.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QLocale::setDefault(QLocale(language));
    return true;
}

bool InstallPlayersTranslations(QCoreApplication& app)
{
    if (InstallTranslations(app, ChooseLanguage(QLocale::system().uiLanguages())))
        return true;
    // The texts are English, so are their numbers.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return false;
}

} // namespace zantrel
