#pragma once

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

namespace zantrel {

inline constexpr QSize kOkayFaceSize{80, 24};
inline constexpr QSize kClearScoresFaceSize{176, 24};
inline constexpr QSize kArrowFaceSize{32, 24};

// A light cyan plate with the word in black serif type, raised when up and
// sunken, with the word pushed one pixel down and right, when pressed. At a
// device pixel ratio above 1 the image holds device pixels, so the type is
// drawn as finely as the screen shows it.
QImage MakeButtonFace(const QString& word, QSize size, bool pressed, qreal devicePixelRatio = 1.0);
// The type of the word on a face of that size.
QFont ButtonFaceFont(QSize size);

enum class CArrowDirection { Left, Right };

// A lilac plate with a black arrowhead, raised when up and sunken, with the
// arrowhead pushed one pixel down and right, when pressed.
QImage MakeArrowFace(CArrowDirection direction, bool pressed);

} // namespace zantrel
