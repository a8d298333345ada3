#include "GameMenuBar.h"

#include <QStyleOptionMenuItem>

namespace zantrel {

QString CGameMenuBar::WithoutMnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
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
