/*
 * Strips the mnemonic marks from menu titles as they are handed to the style; only the style
 * option's text changes, so the actions keep their Alt keys.
 */
#include "GameMenuBar.h"

#include <QStyleOptionMenuItem>

namespace zantrel {

QString CGameMenuBar::WithoutMnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&&" stays: the style draws it as one "&".
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            if (text[i + 1] == QLatin1Char('&'))
                plain += text[i];
            // Steps past the mark: "&File" gives "File", "A&&B" stays whole, and so does a single
            // "&" at the end.
            ++i;
        }
        plain += text[i];
    }
    return plain;
}

void CGameMenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenuBar::initStyleOption(option, action);
    option->text = WithoutMnemonic(option->text);
}

} // namespace zantrel
