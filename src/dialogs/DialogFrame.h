#pragma once

#include <Qt>

class QDialog;
class QPainter;
class QPoint;
class QRect;
class QSize;

namespace zantrel {

// The frame of a fixed-size modal dialog or message box: a caption with a
// system menu and a close box, and no minimise or maximise box that a window
// manager would add by default.
inline constexpr Qt::WindowFlags kCaptionSystemMenuAndCloseBox =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint;

// Some window managers (Openbox among them) keep a minimise button whatever
// a program asks, and minimise the owner with a modal box: the box is then
// shown again at once, so that the game is never hidden behind it.
void KeepShownWhileOpen(QDialog& box);

// The modal frame that a dialog without a caption draws around itself, so
// that it shows under any window manager: a raised double edge (light grey
// and black outside, white and dark grey inside) and a ring of grey face.
inline constexpr int kModalFrameWidth = 3;
void DrawModalFrame(QPainter& surface, const QSize& windowSize);

// Where a frame of the given size sits when centred on another frame: the
// top-left corner, halves rounded towards the top left.
QPoint CentredFrameOrigin(const QRect& ownerFrame, const QSize& frameSize);

// Where a frame of the given size that would sit at origin goes so that it
// lies whole inside the available area, as Qt places its own dialogs: moved
// back over the edges it crosses; one larger than the area keeps its top left
// corner at the area's.
QPoint KeptInside(const QRect& available, QPoint origin, const QSize& frameSize);

// Centres a dialog's whole frame on its owner window's whole frame, both
// with their decoration, and keeps it whole on the owner's screen. The dialog's decoration is known only once
// the window manager has mapped it: until then the owner's serves as the guess, and the dialog is moved again
// when it is first exposed if the guess was wrong. Call before showing the dialog; a dialog without a parent
// stays where Qt puts it.
void CentreOnOwnerFrame(QDialog& dialog);

} // namespace zantrel
