#pragma once

#include "view/BoardView.h"

namespace zantrel::test {

// What a board view keeps to itself: its images, its layout, its animations'
// state and its timers, for the tests to read and to drive.
class CBoardViewInternals {
  public:
    explicit CBoardViewInternals(CBoardView& view) : m_view(view) {}

    // What the window shows: the back image with the piece layer and the held
    // piece over it, put together anew at every call.
    const QImage& ScreenImage() const { return m_view.ScreenImage(); }
    // Brought up to date first when the last paint drew straight into the window.
    const QImage& BackImage() const
    {
        m_view.CatchUpBackImage();
        return m_view.m_backImage;
    }
    // The last paint drew a new layout straight into the window, not into the back image.
    bool IsBackImageBehind() const { return m_view.m_backBehind; }
    const CCellGrid& BoardGrid() const { return m_view.m_boardGrid; }
    const std::vector<CCellGrid>& SlotGrids() const { return m_view.m_slotGrids; }
    CRect HeldRect() const { return m_view.m_heldRect; }
    QPoint Pointer() const { return m_view.m_pointer; }
    double Fade() const { return m_view.m_fade; }
    int SlideFrame() const { return m_view.m_slideFrame; }
    // The animation timer is armed only while a fade or a slide is under way.
    bool IsAnimationTimerArmed() const { return m_view.m_animationTimer.isActive(); }
    // The memory under the back image, in device pixels.
    QSize ImageCapacity() const { return m_view.m_backMemory.Capacity(); }
    bool IsCompactTimerArmed() const { return m_view.m_compactTimer.isActive(); }

    // The compact timer's work, done now.
    void CompactImages() { m_view.CompactImages(); }
    // A tick of one of the view's timers, without waiting for it.
    void OnTimer(int timerId) { m_view.OnTimer(timerId); }
    void AnimationTick() { m_view.AnimationTick(); }
    void DrawQueueSlot(int slot) { m_view.DrawQueueSlot(slot); }

  private:
    CBoardView& m_view;
};

inline CBoardViewInternals Internals(CBoardView& view)
{
    return CBoardViewInternals(view);
}

// Of a view that may only be looked at: the readers alone.
inline const CBoardViewInternals Internals(const CBoardView& view)
{
    return CBoardViewInternals(const_cast<CBoardView&>(view));
}

} // namespace zantrel::test
