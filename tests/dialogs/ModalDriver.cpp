/*
 * Lets a test act on a dialog while the call that opened it is still blocking. The actions are
 * queued on a zero timer before show is called, so they run as soon as the dialog's own event loop
 * does.
 */
#include "ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest/QTest>

namespace zantrel::test {

namespace {

QWidget& FocusTarget(QWidget& dialog)
{
    if (QWidget* focus = dialog.focusWidget())
        return *focus;
    return dialog;
}

} // namespace

bool DriveModal(const std::function<void()>& show, const std::function<void(QWidget& dialog)>& actions)
{
    bool closedByActions = false;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // Without a modal dialog `ran` stays false, and DriveModal reports failure.
        if (!dialog)
            return;
        ran = true;
        actions(*dialog);
        closedByActions = !dialog->isVisible();
        // Closing here lets show return, but the result was taken before, so it still counts as a
        // failure.
        if (!closedByActions)
            static_cast<QDialog*>(dialog)->reject();
    });
    show();
    return ran && closedByActions;
}

void TypeKeys(QWidget& dialog, const QString& text)
{
    QTest::keyClicks(&FocusTarget(dialog), text);
}

void PressKey(QWidget& dialog, Qt::Key key)
{
    QTest::keyClick(&FocusTarget(dialog), key);
}

} // namespace zantrel::test
