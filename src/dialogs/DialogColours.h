#pragma once

#include <QColor>

class QWidget;

namespace zantrel {

// The colours every dialog of the game paints its face and its static texts in.
// They are program-wide: a dialog that wants its own look sets them for as long
// as it exists, and the dialogs opened meanwhile take them too.
struct CDialogColours {
    QColor background;
    QColor text;
};

inline const CDialogColours kGreyDialogColours{QColor(192, 192, 192), QColor(0, 0, 0)};
inline const CDialogColours kCyanDialogColours{QColor(224, 255, 255), QColor(0, 0, 96)};

void SetDialogColours(const CDialogColours& colours);
CDialogColours DialogColours();

// Gives a dialog the current colours on its face and its labels.
void ApplyDialogColours(QWidget& dialog);
// Gives a read-only box the dialog's colours, as static text has them.
void ApplyStaticBoxColours(QWidget& box);

// Sets the cyan colours for its lifetime and the grey ones when it ends.
class CCyanDialogColours {
  public:
    CCyanDialogColours() { SetDialogColours(kCyanDialogColours); }
    ~CCyanDialogColours() { SetDialogColours(kGreyDialogColours); }
    CCyanDialogColours(const CCyanDialogColours&) = delete;
    CCyanDialogColours& operator=(const CCyanDialogColours&) = delete;
};

} // namespace zantrel
