/*
 * Sits in the application's native event stream from construction to destruction and picks out the
 * X property notifications for one window.
 */
#include "PropertyChangeWatcher.h"

#include <QCoreApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace zantrel {

CPropertyChangeWatcher::CPropertyChangeWatcher(const QWidget& window, std::function<void()> onChange)
    : m_window(window), m_onChange(std::move(onChange))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CPropertyChangeWatcher::~CPropertyChangeWatcher()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CPropertyChangeWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    // The top bit marks events that another client sent.
    constexpr std::uint8_t kSentByAClient = 0x80;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~kSentByAClient) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    // internalWinId() is 0 until the widget has a native window and, unlike winId(), asking for it
    // does not create one.
    if (m_window.internalWinId() != 0 && change->window == m_window.internalWinId())
        m_onChange();
    // False passes the event on to Qt, which still has to take the property in, so the callback
    // runs before Qt has handled the change.
    return false;
}

} // namespace zantrel
