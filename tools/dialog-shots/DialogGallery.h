#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace zantrel {

// One of the game's dialogs as the player sees it, filled with what it shows
// in play, for pictures and for checking that its texts fit.
struct CGalleryDialog {
    QString name; // "game-design", "high-scores", ...
    std::unique_ptr<QDialog> dialog;
};

// Every dialog of the game, built in the current language and shown (off the
// screen where the platform has none), its controls laid out.
std::vector<CGalleryDialog> ShowGalleryDialogs();

// Each text of `dialog` that its control cannot show whole: a label's lines
// that run out of its rectangle, a button's caption or a picture button's
// word wider than the button, a radio button's caption beside its mark, a
// list's row or item wider than its box.
QStringList TextsThatDoNotFit(const QWidget& dialog);

} // namespace zantrel
