#pragma once

#include <QString>

#include "engine/GameInterfaces.h"

class QWidget;

namespace zantrel {

// Lets the game controller show the high-score dialog: one dialog per showing,
// over the given parent window.
class CHighScoreDialogRunner : public IHighScoreDialog {
  public:
    explicit CHighScoreDialogRunner(QWidget* parent) : m_parent(parent) {}

    CHighScoreTable Run(const CHighScoreTable& table, int newEntry) override;
    // While a day's challenge is played, its day ("YYYY-MM-DD"); empty otherwise.
    void SetChallengeDay(const QString& day) { m_challengeDay = day; }

  private:
    QWidget* m_parent;
    QString m_challengeDay;
};

} // namespace zantrel
