#pragma once

#include <QFont>
#include <QString>

namespace zantrel {

// A font asked for by the face name the dialogs were designed with; the
// metric-compatible Liberation faces stand in where those are not installed.
QFont DialogFont(const QString& face, int pointSize);

// The font scaled so that its character cell, ascent plus descent, is
// cellHeight pixels high: the way a font asked for by cell height is sized.
QFont FontOfCellHeight(QFont font, int cellHeight);

} // namespace zantrel
