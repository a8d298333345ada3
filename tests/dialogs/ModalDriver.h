#pragma once

#include <QWidget>
#include <functional>

namespace zantrel::test {

// Runs `actions` on the modal dialog once its event loop runs; `show` is the
// call that opens the dialog and returns when it closes. A dialog that is
// still open after the actions is closed, so that a failing test cannot hang,
// and the driver reports it.
bool DriveModal(const std::function<void()>& show, const std::function<void(QWidget& dialog)>& actions);

// Key presses to whatever has the keyboard focus in the dialog.
void TypeKeys(QWidget& dialog, const QString& text);
void PressKey(QWidget& dialog, Qt::Key key);

} // namespace zantrel::test
