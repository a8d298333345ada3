/*
 * Runs the desktop's opener on the manual and turns the ways it can go wrong into one message to
 * the owner. Open creates a heap object that Start drives: it checks the file, then the opener,
 * then launches it, and the process's signals decide the ending. Both endings finish in
 * deleteLater, so no caller holds the object.
 */
#include "ManualOpener.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace zantrel {

namespace {

constexpr const char* kOpener = "xdg-open";

} // namespace

void CManualOpener::Open(QObject* owner, const QString& manual, CFailure failed)
{
    (new CManualOpener(owner, manual, std::move(failed)))->Start();
}

CManualOpener::CManualOpener(QObject* owner, QString manual, CFailure failed)
    : QObject(owner), m_manual(std::move(manual)), m_failed(std::move(failed))
{
}

void CManualOpener::Start()
{
    const QString shown = QDir::toNativeSeparators(m_manual);
    if (!QFileInfo(m_manual).isFile()) {
        Fail(tr("The manual cannot be opened: the file %1 is not there.").arg(shown));
        return;
    }
    const QString noProgram =
        tr("The manual cannot be opened: no program to show it was found. It is the file %1; any web "
           "browser opens it.")
            .arg(shown);
    const QString opener = QStandardPaths::findExecutable(QString::fromLatin1(kOpener));
    if (opener.isEmpty()) {
        Fail(noProgram);
        return;
    }
    m_process = new QProcess(this);
    // The opener's own messages would only repeat ours.
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    // Connected before start, so that an early failure is heard. Only FailedToStart counts here,
    // since finished never follows it; a crash raises both signals and is left to the handler
    // below.
    connect(m_process, &QProcess::errorOccurred, this, [this, noProgram](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Fail(noProgram);
    });
    connect(m_process, &QProcess::finished, this,
            [this, noProgram](int exitCode, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || exitCode != 0)
                    Fail(noProgram);
                else
                    deleteLater();
            });
    m_process->start(opener, {m_manual});
}

void CManualOpener::Fail(const QString& message)
{
    // Once, however the opener ended.
    if (m_failed) {
        // The callback is taken out of the member before it runs, so a second Fail, even one made
        // during the call, finds it empty and reports nothing.
        const CFailure failed = std::exchange(m_failed, nullptr);
        failed(message);
    }
    deleteLater();
}

} // namespace zantrel
