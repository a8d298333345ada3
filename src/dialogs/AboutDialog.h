#pragma once

#include <QDialog>

class QLabel;

namespace zantrel {

// The About box: the title picture, the version and an OK button.
class CAboutDialog : public QDialog {
    Q_OBJECT

  public:
    explicit CAboutDialog(QWidget* parent = nullptr);

    const QLabel& Picture() const { return *m_picture; }
    const QLabel& Version() const { return *m_version; }

  private:
    QLabel* m_picture = nullptr;
    QLabel* m_version = nullptr;
};

} // namespace zantrel
