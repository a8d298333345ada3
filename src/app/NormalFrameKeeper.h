#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

namespace zantrel {

// Keeps the main window's outer frame in the normal state (neither maximised
// nor minimised): the rectangle that "prefs.sav" holds. At start the frame
// must land on the stored rectangle, but a window manager frames the window
// only after it is mapped, and the decoration is known only then. So the
// keeper first places the frame: each time the window is seen in the normal
// state with its decoration known, it asks for the stored frame again until
// the window manager has put it there (or has refused a few times). If the
// decoration then turns out to have been misread, it places the frame again.
// From then on it follows the frame wherever the player takes it. While the window is
// maximised or minimised it is not told anything, so it keeps the frame of
// the last normal state.
class CNormalFrameKeeper {
  public:
    // Requests before the keeper takes whatever frame the window manager allows.
    static constexpr int kPlacementAttempts = 6;
    static constexpr QSize kMinimumFrameSize{400, 300};

    explicit CNormalFrameKeeper(const QRect& storedFrame) : m_normalFrame(storedFrame) {}

    // The window is in the normal state with this client rectangle and
    // decoration around it. Returns the frame to ask the window manager for,
    // when the window is not there yet.
    std::optional<QRect> OnNormalFrame(const QRect& client, const QMargins& decoration);

    const QRect& NormalFrame() const { return m_normalFrame; }
    bool IsPlacing() const { return m_placing; }

    // The client size that makes the smallest frame the player may drag to.
    static QSize MinimumClientSize(const QMargins& decoration);

  private:
    QRect m_normalFrame;
    bool m_placing = true;
    int m_attemptsLeft = kPlacementAttempts;
    std::optional<QRect> m_placedClient; // where the client was when the frame landed
    std::optional<QRect> m_lastClient;   // the last report
    QMargins m_lastDecoration;
};

} // namespace zantrel
