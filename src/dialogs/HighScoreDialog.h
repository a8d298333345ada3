#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "DialogColours.h"
#include "engine/Level.h"

class QFont;
class QLabel;
class QLineEdit;

namespace zantrel {

class CPictureButton;
namespace test {
class CHighScoreDialogControls;
}

// The five-place high-score table of a level. After a game whose score entered
// the table, one row's name box is open for typing: the first Enter ends the
// typing, the next one closes the dialog. The caller hands the table in with
// SetTable and takes it back with GetTable however the dialog was closed, so
// that Clear Scores holds even after Escape.
class CHighScoreDialog : public QDialog {
    Q_OBJECT

  public:
    explicit CHighScoreDialog(QWidget* parent = nullptr);

    void SetTable(const CHighScoreTable& table);
    CHighScoreTable GetTable() const;
    // The row whose name the player types, or -1 to only show the table.
    void SetNewEntry(int row) { m_newEntry = row; }
    bool IsEntryDone() const { return m_entryDone; }
    // The table of a day's challenge: the title names its day ("YYYY-MM-DD").
    void SetChallengeDay(const QString& day) { m_challengeDay = day; }

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The tests reach the controls through it.
    friend class test::CHighScoreDialogControls;

    void CreateControls();
    void OnInitDialog();
    void OnEnter();
    void OnOkay();
    void OnClearScores();
    void WriteBoxes();
    void ReadBoxes();
    void SetNameBoxWritable(QLineEdit& box, bool writable);
    static void MakeTitleFont();

    // Declared first: the cyan colours must be set before the controls are made.
    CCyanDialogColours m_colours;
    int m_newEntry = -1;
    bool m_entryDone = true;
    bool m_opened = false;
    QString m_challengeDay; // empty for a level's own table
    std::array<QString, kHighScoreCount> m_names;
    std::array<int, kHighScoreCount> m_scores{};
    QWidget* m_client = nullptr; // inside the modal frame
    QLabel* m_title = nullptr;
    std::array<QLineEdit*, kHighScoreCount> m_nameBoxes{};
    std::array<QLineEdit*, kHighScoreCount> m_scoreBoxes{};
    CPictureButton* m_okayButton = nullptr;
    CPictureButton* m_clearScoresButton = nullptr;

    // Made at the first opening and kept until the program ends; null before.
    static QFont* s_titleFont;
};

} // namespace zantrel
