#include "NormalFrameKeeper.h"

#include <algorithm>

namespace zantrel {

std::optional<QRect> CNormalFrameKeeper::OnNormalFrame(const QRect& client, const QMargins& decoration)
{
    // Reports that bring nothing new (the window manager has not acted on the
    // last request yet) use up no attempt.
    if (m_lastClient == client && m_lastDecoration == decoration)
        return std::nullopt;
    m_lastClient = client;
    m_lastDecoration = decoration;
    const QRect frame = client.marginsAdded(decoration);
    // The client has not moved since the frame seemed to land, yet the frame
    // is elsewhere: the decoration was read before the window manager had
    // announced its new one, so the window was placed with the wrong one.
    if (!m_placing && m_placedClient == client && frame != m_normalFrame && m_attemptsLeft > 0)
        m_placing = true;
    if (m_placing) {
        if (frame != m_normalFrame && m_attemptsLeft > 0) {
            --m_attemptsLeft;
            return m_normalFrame;
        }
        m_placing = false;
        m_placedClient = client;
        m_normalFrame = frame;
        return std::nullopt;
    }
    if (client != m_placedClient)
        m_placedClient.reset(); // the player's frame from now on
    m_normalFrame = frame;
    return std::nullopt;
}

QSize CNormalFrameKeeper::MinimumClientSize(const QMargins& decoration)
{
    return {std::max(0, kMinimumFrameSize.width() - decoration.left() - decoration.right()),
            std::max(0, kMinimumFrameSize.height() - decoration.top() - decoration.bottom())};
}

} // namespace zantrel
