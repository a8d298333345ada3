/*
 * Hosts the music player inside a hidden widget and serves its requests for a timer, a song file
 * and an error box. Ticks run from the player's StartTimer through Qt's timer events back to its
 * OnTimer. Songs loaded on another thread come back through a queued call, so FinishLoading runs
 * on the window's thread.
 */
#include "MusicPlayerWindow.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimerEvent>

namespace zantrel {

// The player takes references to the device, folders and random sequence, so the header must
// declare those before it: they are then built first and destroyed last.
CMusicPlayerWindow::CMusicPlayerWindow(QWidget* parent)
    : QWidget(parent), m_device(kGeneralMidiSoundFont,
                                [window = QPointer<CMusicPlayerWindow>(this)]() {
                                    // On the loading thread: the song goes back to the window's thread.
                                    QMetaObject::invokeMethod(
                                        window.data(),
                                        [window]() {
                                            if (window)
                                                window->m_device.FinishLoading();
                                        },
                                        Qt::QueuedConnection);
                                }),
      m_player(m_device, m_folders, *this, m_songRandom)
{
    m_songRandom.Seed(ProgramRandom().State());
    setObjectName(QStringLiteral("musicPlayer"));
    setGeometry(0, 0, 16, 8);
    hide();
}

CMusicPlayerWindow::~CMusicPlayerWindow() = default;

void CMusicPlayerWindow::StartTimer(int timerId, int periodMs)
{
    // Requests for other timer ids are ignored, as one QBasicTimer serves kTimerId alone.
    if (timerId == CMusicPlayer::kTimerId)
        m_timer.start(periodMs, this);
}

void CMusicPlayerWindow::StopTimer(int timerId)
{
    if (timerId == CMusicPlayer::kTimerId)
        m_timer.stop();
}

void CMusicPlayerWindow::timerEvent(QTimerEvent* event)
{
    // Qt's own timer id is matched here and translated to the player's kTimerId; other timers go
    // to QWidget.
    if (event->timerId() == m_timer.timerId())
        m_player.OnTimer(CMusicPlayer::kTimerId);
    else
        QWidget::timerEvent(event);
}

std::string CMusicPlayerWindow::ChooseSongFile(const std::string& startFolder)
{
    QFileDialog dialog(parentWidget(), tr("Set Music Folder (by selecting any MIDI file in it)"),
                       QString::fromStdString(startFolder), tr("Midi Files (*.mid)"));
    dialog.setObjectName(QStringLiteral("musicFolderDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog matches "*.mid" in any letter case, as the player's
    // folder listing does; desktop dialogs may not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A cancelled dialog gives an empty path, which the caller must take as no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst().toStdString();
}

void CMusicPlayerWindow::ReportUnplayableSong(const std::string& path)
{
    // Not modal: the music carries on ticking while the box is up.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Zantrel!"),
                                tr("The song \"%1\" cannot be played.").arg(QString::fromStdString(path)),
                                QMessageBox::Ok, parentWidget());
    // The box outlives this call, so it is made on the heap and deletes itself when closed. Each
    // report makes its own box, so several can be open together.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace zantrel
