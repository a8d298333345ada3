#pragma once

#include "dialogs/HighScoreDialog.h"

namespace zantrel::test {

// The controls of a high-score dialog, which its public interface keeps to itself.
class CHighScoreDialogControls {
  public:
    explicit CHighScoreDialogControls(CHighScoreDialog& dialog) : m_dialog(dialog) {}

    QLineEdit& NameBox(int row) const { return *m_dialog.m_nameBoxes[row]; }
    QLineEdit& ScoreBox(int row) const { return *m_dialog.m_scoreBoxes[row]; }
    QLabel& Title() const { return *m_dialog.m_title; }
    // The area inside the frame, which the template's positions refer to.
    QWidget& Client() const { return *m_dialog.m_client; }
    CPictureButton& OkayButton() const { return *m_dialog.m_okayButton; }
    CPictureButton& ClearScoresButton() const { return *m_dialog.m_clearScoresButton; }
    // Made at the first opening and kept until the program ends; null before.
    static const QFont* TitleFont() { return CHighScoreDialog::s_titleFont; }

  private:
    CHighScoreDialog& m_dialog;
};

inline CHighScoreDialogControls Controls(CHighScoreDialog& dialog)
{
    return CHighScoreDialogControls(dialog);
}

} // namespace zantrel::test
