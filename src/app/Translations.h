#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace zantrel {

// The languages the game speaks besides English, as its translations are named
// (":/translations/zantrel_<language>.qm").
QStringList TranslatedLanguages();

// The first of the player's languages (QLocale's uiLanguages, most wanted
// first, so LANGUAGE and LANG both count) that the game has a translation for;
// empty when English comes first or none fits.
QString ChooseLanguage(const QStringList& uiLanguages);

// Installs the game's translation for `language` and Qt's own for the same
// language (standard dialogs, message-box buttons, --help's frame) on `app`,
// and makes that language's locale the one numbers are written in. An empty
// language, or one whose translation does not load, leaves everything English.
// Returns whether the game's translation was installed.
bool InstallTranslations(QCoreApplication& app, const QString& language);

// Both of the above for the player's own languages; when the game stays
// English, so do its numbers.
bool InstallPlayersTranslations(QCoreApplication& app);

} // namespace zantrel
