#pragma once

#include <functional>

#include "engine/GameInterfaces.h"

namespace zantrel {

// The high-score dialog as the game sees it: the real one, and then the table
// the player leaves is handed on when a score entered it or the player
// changed it, so that the window saves the level list right away.
class CSavingHighScoreDialog : public IHighScoreDialog {
  public:
    CSavingHighScoreDialog(IHighScoreDialog& dialog,
                           std::function<void(const CHighScoreTable&)> onTableChanged);

    CHighScoreTable Run(const CHighScoreTable& table, int newEntry) override;

  private:
    IHighScoreDialog& m_dialog;
    std::function<void(const CHighScoreTable&)> m_onTableChanged;
};

} // namespace zantrel
