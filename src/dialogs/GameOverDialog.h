#pragma once

#include <QDialog>

class QLabel;

namespace zantrel {

// The box that announces the end of a game whose score found no place in the
// high-score table.
class CGameOverDialog : public QDialog {
    Q_OBJECT

  public:
    explicit CGameOverDialog(QWidget* parent = nullptr);

    const QLabel& Message() const { return *m_message; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* m_message = nullptr;
};

} // namespace zantrel
