#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include "engine/Level.h"
#include "autoplay/DifficultyEstimate.h"

namespace zantrel {

// Runs the greedy player's difficulty estimate of a set of rules on a worker
// thread, a moment after the rules last changed. A change cancels the run
// under way; so does the estimator's end. Nothing here ever waits for the
// worker: a cancelled run stops at its next move and is never reported.
class CDifficultyEstimator : public QObject {
    Q_OBJECT

  public:
    static constexpr int kDelayMs = 500;

    explicit CDifficultyEstimator(QObject* parent = nullptr);
    ~CDifficultyEstimator() override;

    // How many games, with which seed; for a run started after the call.
    void SetOptions(const CEstimateOptions& options) { m_options = options; }

    // Cancels the run under way and starts one for `rules` kDelayMs from now.
    void RulesChanged(const CLevel& rules);
    // Starts the waiting run at once (the delay's timer calls it).
    void StartWaitingRun();
    // Cancels the waiting and the running run.
    void Cancel();

    bool IsWaiting() const { return m_delay.isActive(); }
    // The run under way or last finished; for watching it from outside.
    QFuture<CDifficultyEstimate> Run() const { return m_watcher.future(); }

    // "Simulated: about 140 pieces a game, best of 50 games 1,980 points".
    static QString Describe(const CDifficultyEstimate& estimate);

  signals:
    void EstimateReady(const zantrel::CDifficultyEstimate& estimate);

  private:
    void OnRunFinished();

    CEstimateOptions m_options;
    CLevel m_rules;
    QTimer m_delay;
    QFutureWatcher<CDifficultyEstimate> m_watcher;
};

} // namespace zantrel
