/*
 * Estimates a level's difficulty on a worker thread. Each rule change cancels what is pending and
 * restarts a single-shot delay, so changes less than 500 ms apart lead to one run. When the delay
 * ends, the run gets its own copies of the rules and options, and its end comes back through the
 * watcher, which passes a result on as a signal.
 */
#include "DifficultyEstimator.h"

#include <QLocale>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

namespace zantrel {

namespace {

void RunEstimate(QPromise<CDifficultyEstimate>& promise, const CLevel& rules, const CEstimateOptions& options)
{
    const auto estimate = EstimateDifficulty(rules, options, [&promise] { return promise.isCanceled(); });
    if (estimate)
        promise.addResult(*estimate);
}

} // namespace

CDifficultyEstimator::CDifficultyEstimator(QObject* parent) : QObject(parent)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &CDifficultyEstimator::StartWaitingRun);
    connect(&m_watcher, &QFutureWatcher<CDifficultyEstimate>::finished, this,
            &CDifficultyEstimator::OnRunFinished);
}

CDifficultyEstimator::~CDifficultyEstimator()
{
    Cancel();
}

void CDifficultyEstimator::RulesChanged(const CLevel& rules)
{
    Cancel();
    m_rules = rules;
    m_delay.start();
}

void CDifficultyEstimator::StartWaitingRun()
{
    // A direct call must stop the delay too, or the timer would start a second run later.
    m_delay.stop();
    // setFuture only lets go of the old run; without this cancel its worker would carry on
    // unheeded.
    m_watcher.future().cancel();
    m_watcher.setFuture(QtConcurrent::run(RunEstimate, m_rules, m_options));
}

void CDifficultyEstimator::Cancel()
{
    m_delay.stop();
    m_watcher.future().cancel();
}

void CDifficultyEstimator::OnRunFinished()
{
    // The finished signal also comes for cancelled runs, and result() needs a result to exist,
    // hence both checks.
    const QFuture<CDifficultyEstimate> run = m_watcher.future();
    if (!run.isCanceled() && run.resultCount() > 0)
        emit EstimateReady(run.result());
}

QString CDifficultyEstimator::Describe(const CDifficultyEstimate& estimate)
{
    // The texts are English, so are their numbers.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString pieces = english.toString(estimate.meanPieces);
    // Games stopped at the cap are as long as each other, and their best score
    // is bounded by the cap: the points per 100 pieces tell such levels apart.
    if (estimate.reachedCap)
        return tr("Simulated: about %1 or more pieces a game, %2 points per 100 pieces over %3 games")
            .arg(pieces, english.toString(estimate.pointsPer100Pieces), english.toString(estimate.games));
    return tr("Simulated: about %1 pieces a game, best of %2 games %3 points")
        .arg(pieces, english.toString(estimate.games), english.toString(estimate.bestScore));
}

} // namespace zantrel
