#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;

namespace zantrel {

namespace test {
class CWatchHighScoresDialogControls;
}

// How a recording is played back.
enum class EReplayPace {
    OwnPace,    // as it was played
    FourTimes,  // four times as fast
    StepByStep, // one input per key
};

// One row of the table, and whether its recording can be watched.
struct CWatchEntry {
    enum class ERecording { Playable, Missing, Damaged };
    QString name;
    int score = 0;
    ERecording recording = ERecording::Missing;
};

// Lists the current level's high scores; the player picks one that has a
// recording and the pace to watch it at.
class CWatchHighScoresDialog : public QDialog {
    Q_OBJECT

  public:
    // title names the table: the level, or the day of a challenge.
    CWatchHighScoresDialog(const QString& title, const std::vector<CWatchEntry>& entries,
                           QWidget* parent = nullptr);

    // After Watch: the row chosen (-1 before) and the pace.
    int ChosenEntry() const { return m_chosen; }
    EReplayPace Pace() const;

  private:
    friend class test::CWatchHighScoresDialogControls;

    void OnSelectionChanged();
    void OnWatch();

    int m_chosen = -1;
    QLabel* m_title = nullptr;
    QListWidget* m_list = nullptr;
    QButtonGroup* m_paces = nullptr;
    QPushButton* m_watch = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace zantrel
