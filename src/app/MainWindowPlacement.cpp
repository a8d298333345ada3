// The main window's outer frame: where it lands at start, what is stored of
// it, and the smallest frame the player may drag it to.

#include <QWindow>

#include "MainWindow.h"
#include "PropertyChangeWatcher.h"

namespace zantrel {

void CMainWindow::WatchFrameExtents()
{
    // After Qt itself has taken the change in.
    m_frameExtentsWatcher = std::make_unique<CPropertyChangeWatcher>(*this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { ObserveFrame(); }, Qt::QueuedConnection);
    });
}

bool CMainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // A state change alone is not looked at: the window manager reports the
    // new geometry after it, and until then the old one would be taken for
    // the normal frame.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        ObserveFrame();
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
        event->type() == QEvent::WindowStateChange)
        NoteWindowChange();
    return handled;
}

QMargins CMainWindow::Decoration() const
{
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void CMainWindow::ObserveFrame()
{
    // The decoration is known once the window manager has mapped the window;
    // a maximised or minimised window tells nothing of the normal frame.
    const QWindow* window = windowHandle();
    if (!window || !window->isExposed() || (windowState() & Qt::WindowMinimized))
        return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        m_maximisedSize = geometry().size();
        return;
    }
    // Just restored: the window manager reports the normal state before the
    // normal geometry, and until then the maximised one is still in place.
    if (m_maximisedSize == geometry().size())
        return;
    m_maximisedSize.reset();
    const QMargins decoration = Decoration();
    const QSize minimum = CNormalFrameKeeper::MinimumClientSize(decoration);
    if (minimumSize() != minimum)
        setMinimumSize(minimum);
    if (const std::optional<QRect> wanted = m_frameKeeper->OnNormalFrame(geometry(), decoration))
        setGeometry(wanted->marginsRemoved(decoration));
}

} // namespace zantrel
