#pragma once

#include <QDialog>

#include "DialogColours.h"
#include "DifficultyEstimator.h"
#include "engine/Level.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace zantrel {

class CLedSpinner;
class CPictureButton;

namespace test {
class CGameDesignDialogControls;
}

// The rules of one level: its name, shape set, board size, number of colours,
// target rectangle, two-colour and 'Evil' shares and the extra 'Evil' pieces.
// It edits a copy of a level record that the caller hands in before showing it
// and takes back after Okay. It knows no rule beyond the ranges of its
// controls: a record that arrives out of range is shown and saved clamped.
// Under the controls a line tells how the greedy player fares with the rules
// shown, estimated in the background a moment after they last changed.
class CGameDesignDialog : public QDialog {
    Q_OBJECT
    friend class test::CGameDesignDialogControls;

  public:
    static constexpr int kBoardSizeId = 1026;
    static constexpr int kRectWidthId = 1027;
    static constexpr int kRectHeightId = 1028;
    static constexpr int kColourCountId = 1032;

    explicit CGameDesignDialog(QWidget* parent = nullptr);

    void SetLevel(const CLevel& level) { m_level = level; }
    // After Okay: the rules and the name from the controls, never built-in,
    // the high scores as they came in. After Cancel: as it came in, except
    // that it is no longer built-in either.
    const CLevel& GetLevel() const { return m_level; }
    // Only changes the caption: the caller throws the record away.
    void SetViewOnly(bool viewOnly) { m_viewOnly = viewOnly; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Closing in any way ends the estimate under way.
    void done(int result) override;

  private:
    void CreateControls();
    void OnInitDialog();
    void OnOkay();
    // The controls from the record, when the dialog opens.
    void ShowLevel();
    // The record from the controls, at OK: the rules and the name.
    void SaveLevel();
    // The eight rules as the controls show them, into `level`.
    void SaveRulesInto(CLevel& level) const;
    void ConnectRuleChanges();
    void OnRulesChanged();
    void ShowEstimate(const CDifficultyEstimate& estimate);

    // Declared first: the cyan colours must be set before the controls are made.
    CCyanDialogColours m_colours;
    CLevel m_level;
    bool m_viewOnly = false;
    bool m_opened = false;
    CLedSpinner* m_boardSizeSpinner = nullptr;
    CLedSpinner* m_rectWidthSpinner = nullptr;
    CLedSpinner* m_rectHeightSpinner = nullptr;
    CLedSpinner* m_colourCountSpinner = nullptr;
    QComboBox* m_shapeSetList = nullptr;
    QSlider* m_twoColourSlider = nullptr;
    QSlider* m_evilSlider = nullptr;
    QLineEdit* m_nameBox = nullptr;
    QCheckBox* m_extraEvilBox = nullptr;
    CPictureButton* m_okayButton = nullptr;
    CPictureButton* m_cancelButton = nullptr;
    QLabel* m_estimateLine = nullptr;
    CDifficultyEstimator m_estimator;
};

} // namespace zantrel
