/*
 * Checks the line in the game design dialog that tells how long games under its rules last. A
 * dialog showing a level leaves a run waiting; the tests start it at once with StartWaitingRun,
 * let it finish or cancel it, and then read the line. The expected text comes from calling
 * EstimateDifficulty directly with the same level and options, so the tests hold only while equal
 * input gives equal estimates.
 */
#include <QLabel>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

#include "GameDesignDialogControls.h"
#include "dialogs/DifficultyEstimator.h"
#include "dialogs/GameDesignDialog.h"
#include "dialogs/LedSpinner.h"
#include "dialogs/PictureButton.h"
#include "engine/Random.h"

namespace zantrel::test {
namespace {

const QString kSimulating = QStringLiteral("Simulating...");

CLevel SmallLevel()
{
    // The other rules keep their defaults. The cancelling test relies on the 10: one click on the
    // board size spinner makes it 11.
    CLevel level;
    level.m_boardSize = 10;
    level.m_rectWidth = 3;
    level.m_rectHeight = 3;
    level.m_colourCount = 4;
    return level;
}

// Waits for the run to end and for its report to reach the dialog.
void FinishRun(CDifficultyEstimator& estimator)
{
    // waitForFinished blocks without running this thread's event loop, so the report reaches the
    // line only when the events are processed afterwards.
    QFuture<CDifficultyEstimate> run = estimator.Run();
    run.waitForFinished();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

TEST(DifficultyEstimator, DescribesAnEstimateInPlainEnglish)
{
    EXPECT_EQ(CDifficultyEstimator::Describe({50, 140, 1980, false}),
              QStringLiteral("Simulated: about 140 pieces a game, best of 50 games 1,980 points"));
    // Games stopped at the cap tell levels apart by their points per 100 pieces.
    EXPECT_EQ(CDifficultyEstimator::Describe({50, 1000, 123456, true, 1234}),
              QStringLiteral("Simulated: about 1,000 or more pieces a game, 1,234 points per 100 pieces "
                             "over 50 games"));
}

TEST(DifficultyEstimator, TheDialogShowsTheEstimateOfItsRulesOnceTheRunIsDone)
{
    const CEstimateOptions options{3, 1, 300};
    CGameDesignDialog dialog;
    Controls(dialog).Estimator().SetOptions(options);
    dialog.SetLevel(SmallLevel());
    dialog.show();
    EXPECT_EQ(Controls(dialog).EstimateLine().text(), kSimulating);
    EXPECT_TRUE(Controls(dialog).Estimator().IsWaiting()) << "it waits a moment before it starts";

    Controls(dialog).Estimator().StartWaitingRun();
    FinishRun(Controls(dialog).Estimator());
    const auto expected = EstimateDifficulty(SmallLevel(), options, {});
    ASSERT_TRUE(expected);
    EXPECT_EQ(Controls(dialog).EstimateLine().text(), CDifficultyEstimator::Describe(*expected));
    EXPECT_TRUE(Controls(dialog).EstimateLine().isVisible());
    // Below the controls, between the two buttons.
    EXPECT_GT(Controls(dialog).EstimateLine().geometry().bottom(),
              Controls(dialog).Spinner(1028).geometry().bottom());
    EXPECT_GT(Controls(dialog).EstimateLine().x(), Controls(dialog).OkayButton().geometry().right());
    EXPECT_LT(Controls(dialog).EstimateLine().geometry().right(), Controls(dialog).CancelButton().x());
}

TEST(DifficultyEstimator, AChangeOfTheRulesCancelsTheRunAndEstimatesTheNewRules)
{
    CGameDesignDialog dialog;
    Controls(dialog).Estimator().SetOptions({100000, 1, 1000});
    dialog.SetLevel(SmallLevel());
    dialog.show();
    // With options this large the run is still going when the click below changes the rules.
    Controls(dialog).Estimator().StartWaitingRun();
    QFuture<CDifficultyEstimate> longRun = Controls(dialog).Estimator().Run();

    QTest::mouseClick(&Controls(dialog).Spinner(CGameDesignDialog::kBoardSizeId).UpButton(), Qt::LeftButton);
    EXPECT_TRUE(longRun.isCanceled());
    EXPECT_TRUE(Controls(dialog).Estimator().IsWaiting());
    EXPECT_EQ(Controls(dialog).EstimateLine().text(), kSimulating);
    longRun.waitForFinished();
    // A cancelled run delivers no estimate at all, not even one from the games it had finished.
    EXPECT_EQ(longRun.resultCount(), 0);

    // The small options must be in place before the start, or this run would be as long as the
    // cancelled one.
    const CEstimateOptions options{2, 1, 300};
    Controls(dialog).Estimator().SetOptions(options);
    Controls(dialog).Estimator().StartWaitingRun();
    FinishRun(Controls(dialog).Estimator());
    CLevel grown = SmallLevel();
    grown.m_boardSize = 11;
    const auto expected = EstimateDifficulty(grown, options, {});
    ASSERT_TRUE(expected);
    EXPECT_EQ(Controls(dialog).EstimateLine().text(), CDifficultyEstimator::Describe(*expected));
}

TEST(DifficultyEstimator, ClosingTheDialogWhileItRunsCancelsTheRunAndLeavesTheProgramGeneratorAlone)
{
    ProgramRandom().Seed(777);
    // Declared outside the block because it must outlive the dialog: a QFuture shares the run's
    // state, so it can still be asked once the estimator is gone.
    QFuture<CDifficultyEstimate> run;
    {
        auto dialog = std::make_unique<CGameDesignDialog>();
        Controls(*dialog).Estimator().SetOptions({100000, 1, 1000});
        dialog->SetLevel(SmallLevel());
        dialog->show();
        Controls(*dialog).Estimator().StartWaitingRun();
        run = Controls(*dialog).Estimator().Run();
        dialog->reject();
        EXPECT_TRUE(run.isCanceled());
        // The estimator goes with the dialog, before the wait below, so a worker still finishing
        // must not need either of them.
        dialog.reset(); // the worker may still be at its last move
    }
    run.waitForFinished();
    EXPECT_EQ(run.resultCount(), 0);
    // The state is still the seed itself, so the simulated games drew no number from the program's
    // generator.
    EXPECT_EQ(ProgramRandom().State(), 777u);
}

} // namespace
} // namespace zantrel::test
