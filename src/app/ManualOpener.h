#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QProcess;

namespace zantrel {

// Opens the manual with the desktop's opener, "xdg-open", and tells its owner
// when that cannot be done: the file is missing, no opener is installed, or the
// opener found no program to show the file. An opener still busy when the game
// ends is ended with it; a browser it started goes on.
class CManualOpener : public QObject {
    Q_OBJECT

  public:
    using CFailure = std::function<void(const QString& message)>;

    // Starts the opener on `manual` (an absolute path); `failed` gets a
    // sentence for the player naming the file. The object deletes itself once
    // the opener has ended.
    static void Open(QObject* owner, const QString& manual, CFailure failed);

  private:
    CManualOpener(QObject* owner, QString manual, CFailure failed);
    void Start();
    void Fail(const QString& message);

    QString m_manual;
    CFailure m_failed;
    QProcess* m_process = nullptr;
};

} // namespace zantrel
