#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

namespace zantrel {

// Calls back whenever a property of a top-level widget's X window changes.
// Qt takes some of them in without an event of its own, such as the frame
// extents that a window manager announces for its decoration. Does nothing
// on other platforms.
class CPropertyChangeWatcher : public QAbstractNativeEventFilter {
  public:
    CPropertyChangeWatcher(const QWidget& window, std::function<void()> onChange);
    ~CPropertyChangeWatcher() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    const QWidget& m_window;
    std::function<void()> m_onChange;
};

} // namespace zantrel
