/*
 * Gives tests references to the controls inside a game design dialog. Each accessor reads the
 * dialog's own member when called and dereferences it unchecked, so a reference is good only while
 * the dialog lives.
 */
#pragma once

#include "dialogs/GameDesignDialog.h"

namespace zantrel::test {

// The controls of a game design dialog, which its public interface keeps to itself.
class CGameDesignDialogControls {
  public:
    explicit CGameDesignDialogControls(CGameDesignDialog& dialog) : m_dialog(dialog) {}

    // The spinner with the template id (kBoardSizeId ... kColourCountId).
    CLedSpinner& Spinner(int id) const
    {
        switch (id) {
        case CGameDesignDialog::kBoardSizeId: return *m_dialog.m_boardSizeSpinner;
        case CGameDesignDialog::kRectWidthId: return *m_dialog.m_rectWidthSpinner;
        case CGameDesignDialog::kRectHeightId: return *m_dialog.m_rectHeightSpinner;
        // Any id not named above ends here too, so a caller unsure of its id should compare the
        // spinner's Id().
        default: return *m_dialog.m_colourCountSpinner;
        }
    }
    QComboBox& ShapeSetList() const { return *m_dialog.m_shapeSetList; }
    QSlider& TwoColourSlider() const { return *m_dialog.m_twoColourSlider; }
    QSlider& EvilSlider() const { return *m_dialog.m_evilSlider; }
    QLineEdit& NameBox() const { return *m_dialog.m_nameBox; }
    QCheckBox& ExtraEvilBox() const { return *m_dialog.m_extraEvilBox; }
    CPictureButton& OkayButton() const { return *m_dialog.m_okayButton; }
    CPictureButton& CancelButton() const { return *m_dialog.m_cancelButton; }
    QLabel& EstimateLine() const { return *m_dialog.m_estimateLine; }
    CDifficultyEstimator& Estimator() const { return m_dialog.m_estimator; }

  private:
    // Not owned; the dialog must outlive this object.
    CGameDesignDialog& m_dialog;
};

// Returned by value, since it holds only a reference, and inline because more than one test file
// includes this header.
inline CGameDesignDialogControls Controls(CGameDesignDialog& dialog)
{
    return CGameDesignDialogControls(dialog);
}

} // namespace zantrel::test
