#include "NormalFrameKeeper.h"

#include <algorithm>

namespace zantrel {

std::optional<QRect> CNormalFrameKeeper::OnNormalFrame(const QRect& frame)
{
    if (m_placing) {
        if (frame != m_normalFrame && m_attemptsLeft > 0) {
            --m_attemptsLeft;
            return m_normalFrame;
        }
        m_placing = false;
    }
    m_normalFrame = frame;
    return std::nullopt;
}

QSize CNormalFrameKeeper::MinimumClientSize(const QMargins& decoration)
{
    return {std::max(0, kMinimumFrameSize.width() - decoration.left() - decoration.right()),
            std::max(0, kMinimumFrameSize.height() - decoration.top() - decoration.bottom())};
}

} // namespace zantrel
