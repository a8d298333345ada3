/*
 * Checks the dialog for choosing a high score to watch, and the title that the high-score dialog
 * takes for a challenge. Entries supplies a five-row table mixing missing, damaged and playable
 * recordings; the tests look at how the rows are listed, which can be chosen, and what ChosenEntry
 * and Pace give after Watch or Escape. Modal parts run through DriveModal.
 */
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "HighScoreDialogControls.h"
#include "ModalDriver.h"
#include "dialogs/HighScoreDialogRunner.h"
#include "dialogs/WatchHighScoresDialog.h"

namespace zantrel::test {

// The controls of the dialog, which its public interface keeps to itself.
class CWatchHighScoresDialogControls {
  public:
    // The class stands outside the unnamed namespace below, because a friend declaration in the
    // dialog could not name a class inside it.
    explicit CWatchHighScoresDialogControls(CWatchHighScoresDialog& dialog) : m_dialog(dialog) {}
    QListWidget& List() const { return *m_dialog.m_list; }
    QButtonGroup& Paces() const { return *m_dialog.m_paces; }
    QPushButton& Watch() const { return *m_dialog.m_watch; }
    QPushButton& Cancel() const { return *m_dialog.m_cancel; }
    QLabel& Title() const { return *m_dialog.m_title; }

  private:
    CWatchHighScoresDialog& m_dialog;
};

namespace {

using ERecording = CWatchEntry::ERecording;

// The best score has no recording, and a damaged one lies between the two playable ones at rows 1
// and 3, so neither the first row nor simple neighbours will do as an answer.
std::vector<CWatchEntry> Entries()
{
    return {{"Ann", 900, ERecording::Missing},
            {"Bo", 700, ERecording::Playable},
            {"Cy", 500, ERecording::Damaged},
            {"Di", 300, ERecording::Playable},
            {"Nobody", 0, ERecording::Missing}};
}

TEST(WatchHighScoresDialog, ListsTheTableAndOnlyRecordingsCanBeChosen)
{
    CWatchHighScoresDialog dialog("Default", Entries());
    CWatchHighScoresDialogControls controls(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Watch High Scores");
    EXPECT_EQ(controls.Title().text(), "Default");
    ASSERT_EQ(controls.List().count(), 5);
    const QString texts[] = {"1. Ann, 900 (no recording)", "2. Bo, 700",
                             "3. Cy, 500 (the recording is damaged)", "4. Di, 300",
                             "5. Nobody, 0 (no recording)"};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(controls.List().item(row)->text(), texts[row]);
        // A damaged recording is as little selectable as a missing one; the two differ only in the
        // text.
        EXPECT_EQ(bool(controls.List().item(row)->flags() & Qt::ItemIsSelectable),
                  Entries()[row].recording == ERecording::Playable)
            << row;
    }
    // Row 0 has the higher score but nothing to play, so the selection starts at row 1.
    EXPECT_EQ(controls.List().currentRow(), 1) << "the best that can be watched";
    EXPECT_TRUE(controls.Watch().isEnabled());
}

TEST(WatchHighScoresDialog, WatchGivesTheRowAndThePace)
{
    CWatchHighScoresDialog dialog("Default", Entries());
    CWatchHighScoresDialogControls controls(dialog);
    const bool closed = DriveModal([&] { dialog.exec(); },
                                   [&](QWidget&) {
                                       // Row 3 and pace button 2 are picked by hand, so the row
                                       // differs from the one selected on opening.
                                       controls.List().setCurrentRow(3);
                                       controls.Paces().button(2)->click();
                                       controls.Watch().click();
                                   });
    EXPECT_TRUE(closed);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The chosen entry is a row of the full table, not a position among the playable rows, where
    // this one would be 1.
    EXPECT_EQ(dialog.ChosenEntry(), 3);
    EXPECT_EQ(dialog.Pace(), EReplayPace::StepByStep);
}

TEST(WatchHighScoresDialog, WithoutAnyRecordingNothingCanBeWatchedAndEscapeCloses)
{
    std::vector<CWatchEntry> entries = Entries();
    for (CWatchEntry& entry : entries)
        entry.recording = ERecording::Missing;
    CWatchHighScoresDialog dialog("Default", entries);
    CWatchHighScoresDialogControls controls(dialog);
    // With no row to select, Watch is disabled from the start and cancelling is what remains.
    EXPECT_FALSE(controls.Watch().isEnabled());
    EXPECT_TRUE(DriveModal([&] { dialog.exec(); }, [&](QWidget&) { PressKey(dialog, Qt::Key_Escape); }));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.ChosenEntry(), -1);
}

TEST(HighScoreDialogOfAChallenge, NamesItsDayInTheTitle)
{
    // An empty day stands for an ordinary table, which keeps the usual title.
    for (const QString& day : {QString(), QStringLiteral("2026-12-25")}) {
        CHighScoreDialogRunner runner(nullptr);
        // The day is set before Run, since the title is read while Run is still showing the
        // dialog.
        runner.SetChallengeDay(day);
        // DriveModal's result is not checked here. Had the dialog never opened, the title would
        // stay empty and fail the comparison below.
        QString title;
        DriveModal([&] { runner.Run(CHighScoreTable{}, -1); },
                   [&](QWidget& dialog) {
                       title = Controls(static_cast<CHighScoreDialog&>(dialog)).Title().text();
                       PressKey(dialog, Qt::Key_Escape);
                   });
        EXPECT_EQ(title, day.isEmpty() ? QStringLiteral("Zantrel - High Score Table")
                                       : QStringLiteral("Challenge 2026-12-25"));
    }
}

} // namespace
} // namespace zantrel::test
