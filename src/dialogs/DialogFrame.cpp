/*
 * Places a dialog over its owner's window, undoes a minimise and draws a raised grey frame.
 * CentreOnOwnerFrame moves the dialog at once, with the owner's decoration as a guess, and an
 * event filter corrects the place when the native window is exposed and its real frame is known.
 * Both moves go through PlaceOnOwner, which centres first and then pulls the result onto the
 * screen. The filters are children of the dialog and end with it.
 */
#include "DialogFrame.h"

#include <QDialog>
#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "view/Drawing.h"

namespace zantrel {

namespace {

QMargins DecorationOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // Both right() and bottom() are inclusive, so the differences are exact widths.
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// The centred place of a frame, kept on the owner's screen.
QPoint PlaceOnOwner(const QWidget& owner, const QSize& frameSize)
{
    const QPoint centred = CentredFrameOrigin(owner.frameGeometry(), frameSize);
    const QScreen* screen = owner.screen();
    return screen ? KeptInside(screen->availableGeometry(), centred, frameSize) : centred;
}

// Moves the dialog again once its own decoration is known.
class CCentringOnExpose : public QObject {
  public:
    CCentringOnExpose(QDialog& dialog, const QWidget& owner)
        : QObject(&dialog), m_dialog(dialog), m_owner(owner)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        // Each expose compares the real frame's place with the wanted one. A match ends the
        // correction for good; otherwise one of the three moves is spent.
        if (event->type() == QEvent::Expose && window && window->isExposed() && m_movesLeft > 0) {
            const QPoint origin = PlaceOnOwner(m_owner, m_dialog.frameGeometry().size());
            if (origin != m_dialog.frameGeometry().topLeft()) {
                --m_movesLeft;
                m_dialog.move(origin);
            } else {
                m_movesLeft = 0;
            }
        }
        // The event goes on to the window; the filter only watches.
        return false;
    }

  private:
    static constexpr int kMoves = 3; // never fight a window manager that places dialogs itself
    QDialog& m_dialog;
    const QWidget& m_owner;
    int m_movesLeft = kMoves;
};

// Undoes a minimise of the dialog it belongs to.
class CMinimiseRefusal : public QObject {
  public:
    explicit CMinimiseRefusal(QDialog& dialog) : QObject(&dialog), m_dialog(dialog) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Restoring waits for the event loop, so the state change is finished first. With the
        // dialog as context, the call is dropped if the dialog is destroyed meanwhile.
        if (event->type() == QEvent::WindowStateChange && m_dialog.isMinimized())
            QTimer::singleShot(0, &m_dialog, [this] { m_dialog.showNormal(); });
        return false;
    }

  private:
    QDialog& m_dialog;
};

} // namespace

void KeepShownWhileOpen(QDialog& box)
{
    box.installEventFilter(new CMinimiseRefusal(box));
}

void DrawModalFrame(QPainter& surface, const QSize& windowSize)
{
    constexpr CColour kFace = Rgb(192, 192, 192);
    const CRect outer{0, 0, windowSize.width(), windowSize.height()};
    Outline3d(surface, outer, kFace, kBlack);
    Outline3d(surface, outer.Inflated(-1), Rgb(255, 255, 255), Rgb(128, 128, 128));
    Outline3d(surface, outer.Inflated(-2), kFace, kFace);
}

QPoint CentredFrameOrigin(const QRect& ownerFrame, const QSize& frameSize)
{
    return {ownerFrame.left() + (ownerFrame.width() - frameSize.width()) / 2,
            ownerFrame.top() + (ownerFrame.height() - frameSize.height()) / 2};
}

// Clamps each axis on its own: within 0 to 1920, a frame 400 wide at 1700 moves to 1520, while one
// 2000 wide gets -80 from the min and then 0 from the max.
QPoint KeptInside(const QRect& available, QPoint origin, const QSize& frameSize)
{
    // The left and top edges last, so that they win over a frame too large.
    origin.setX(std::max(available.left(),
                         std::min(origin.x(), available.left() + available.width() - frameSize.width())));
    origin.setY(std::max(available.top(),
                         std::min(origin.y(), available.top() + available.height() - frameSize.height())));
    return origin;
}

void CentreOnOwnerFrame(QDialog& dialog)
{
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    // Without a parent the dialog stays where it is.
    if (!owner)
        return;
    const bool decorated = !(dialog.windowFlags() & Qt::FramelessWindowHint);
    const QSize guess = dialog.size().grownBy(decorated ? DecorationOf(*owner) : QMargins());
    dialog.move(PlaceOnOwner(*owner, guess));
    dialog.winId(); // makes the native window, whose expose tells the real decoration
    // windowHandle() is null until winId() has made the native window, so the order matters.
    dialog.windowHandle()->installEventFilter(new CCentringOnExpose(dialog, *owner));
}

} // namespace zantrel
