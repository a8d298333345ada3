#pragma once

#include "engine/GameInterfaces.h"

class QWidget;

namespace zantrel {

// Lets the game controller show the game-over box over the given parent window.
class CGameOverDialogRunner : public IGameOverDialog {
  public:
    explicit CGameOverDialogRunner(QWidget* parent) : m_parent(parent) {}

    void Run() override;

  private:
    QWidget* m_parent;
};

} // namespace zantrel
