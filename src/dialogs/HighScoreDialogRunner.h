#pragma once

#include "engine/GameInterfaces.h"

class QWidget;

namespace zantrel {

// Lets the game controller show the high-score dialog: one dialog per showing,
// over the given parent window.
class CHighScoreDialogRunner : public IHighScoreDialog {
  public:
    explicit CHighScoreDialogRunner(QWidget* parent) : m_parent(parent) {}

    CHighScoreTable Run(const CHighScoreTable& table, int newEntry) override;

  private:
    QWidget* m_parent;
};

} // namespace zantrel
