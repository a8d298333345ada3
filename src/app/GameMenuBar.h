#pragma once

#include <QMenuBar>

namespace zantrel {

// The main window's menu bar. Its titles carry mnemonics (Alt+F opens File),
// but it draws them as plain text, with no underline: the bar looks as it
// would without them.
class CGameMenuBar : public QMenuBar {
    Q_OBJECT

  public:
    explicit CGameMenuBar(QWidget* parent = nullptr) : QMenuBar(parent) {}

    // The text without its mnemonic mark, for the style, which draws mnemonics:
    // "&&" stays, which it draws as one "&".
    static QString WithoutMnemonic(const QString& text);

  protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};

} // namespace zantrel
