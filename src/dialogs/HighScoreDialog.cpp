/*
 * Shows the high-score table and lets the player type a name into a new entry's row. The table is
 * copied into member arrays, and the first show event writes these into the boxes; Okay or a close
 * event reads the boxes back before the caller fetches the table. Enter works in two stages, first
 * ending the name entry and then closing the dialog. The title font is shared by all instances and
 * lives until the application object ends.
 */
#include "HighScoreDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "ButtonFaces.h"
#include "DialogFonts.h"
#include "DialogFrame.h"
#include "DialogUnits.h"
#include "PictureButton.h"

namespace zantrel {

// Null until the first dialog opens, and null again once the application's clean-up has run.
QFont* CHighScoreDialog::s_titleFont = nullptr;

namespace {

constexpr int kTemplateWidth = 191;
constexpr int kTemplateHeight = 149;
constexpr int kFirstRowY = 31;
// Rows are 17 units apart and boxes 12 high, which leaves a gap of 5: the first box spans 31 to 43
// and the next starts at 48.
constexpr int kRowPitch = 17;
constexpr int kBoxHeight = 12;

} // namespace

CHighScoreDialog::CHighScoreDialog(QWidget* parent)
    // No caption: the dialog draws its own modal frame, and its title still
    // names it in the desktop's window lists.
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(tr("Zantrel - High Score Table"));
    setFont(DialogFont(QStringLiteral("Times New Roman"), 10));
    ApplyDialogColours(*this);
    // Comes after setFont, since the layout is measured from the dialog's font.
    CreateControls();
}

void CHighScoreDialog::CreateControls()
{
    const CDialogUnits units(font());
    const QSize templateSize = units.Size(kTemplateWidth, kTemplateHeight);
    // The window grows by the frame width on every side, 6 pixels in each direction, so the client
    // area keeps the full template size.
    setFixedSize(templateSize.grownBy(
        QMargins(kModalFrameWidth, kModalFrameWidth, kModalFrameWidth, kModalFrameWidth)));
    // The controls sit in the client area, inside the frame.
    m_client = new QWidget(this);
    m_client->setGeometry(QRect(QPoint(kModalFrameWidth, kModalFrameWidth), templateSize));

    m_title = new QLabel(m_client);
    m_title->setGeometry(units.Rect(15, 6, 160, 19));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_title->setLineWidth(1);

    for (int row = 0; row < kHighScoreCount; ++row) {
        const int y = kFirstRowY + row * kRowPitch;
        m_nameBoxes[row] = new QLineEdit(m_client);
        m_nameBoxes[row]->setGeometry(units.Rect(15, y, 102, kBoxHeight));
        // All names start closed; OnInitDialog opens the one row that takes a new entry.
        SetNameBoxWritable(*m_nameBoxes[row], false);

        m_scoreBoxes[row] = new QLineEdit(m_client);
        m_scoreBoxes[row]->setGeometry(units.Rect(128, y, 46, kBoxHeight));
        m_scoreBoxes[row]->setAlignment(Qt::AlignRight);
        m_scoreBoxes[row]->setReadOnly(true);
        ApplyStaticBoxColours(*m_scoreBoxes[row]);
    }

    // Okay under the name column, Clear Scores ending under the score column.
    const int buttonTop =
        (units.Y(kFirstRowY + 4 * kRowPitch + kBoxHeight) + templateSize.height() - kOkayFaceSize.height()) /
        2;
    const int okayLeft = units.X(15);
    // Clear Scores ends at unit 174, the right edge of the score boxes (128 + 46). If its face is
    // too wide for that, it starts 4 units after Okay instead and runs past the column, so that
    // the buttons never overlap.
    const int clearLeft =
        std::max(okayLeft + kOkayFaceSize.width() + units.X(4), units.X(174) - kClearScoresFaceSize.width());
    m_okayButton = new CPictureButton(m_client);
    m_okayButton->setText(tr("Okay"));
    m_okayButton->move(okayLeft, buttonTop);
    m_clearScoresButton = new CPictureButton(m_client);
    m_clearScoresButton->setText(tr("Clear Scores"));
    m_clearScoresButton->move(clearLeft, buttonTop);
    connect(m_okayButton, &CPictureButton::clicked, this, &CHighScoreDialog::OnOkay);
    connect(m_clearScoresButton, &CPictureButton::clicked, this, &CHighScoreDialog::OnClearScores);
}

// Fills only the arrays, so it has to be called before the first showing. On an open dialog the
// boxes would keep the old table, and reading them at the end would overwrite the new one.
void CHighScoreDialog::SetTable(const CHighScoreTable& table)
{
    for (int row = 0; row < kHighScoreCount; ++row) {
        m_names[row] = QString::fromLatin1(table.names[row]);
        m_scores[row] = table.scores[row];
    }
}

CHighScoreTable CHighScoreDialog::GetTable() const
{
    // Comes from the arrays and not the boxes: text still being typed is missing until OnOkay or
    // closeEvent has read the boxes.
    CHighScoreTable table;
    for (int row = 0; row < kHighScoreCount; ++row) {
        table.names[row] = m_names[row].toLatin1().toStdString();
        table.scores[row] = m_scores[row];
    }
    return table;
}

void CHighScoreDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs the set-up once. A second showing would otherwise write the stored names over a typed
    // one and open the entry again.
    if (!m_opened) {
        m_opened = true;
        OnInitDialog();
    }
}

void CHighScoreDialog::OnInitDialog()
{
    WriteBoxes();
    if (!s_titleFont)
        MakeTitleFont();
    m_title->setText(m_challengeDay.isEmpty() ? tr("Zantrel - High Score Table")
                                              : tr("Challenge %1").arg(m_challengeDay));
    m_title->setFont(*s_titleFont);

    m_okayButton->SetFaces(MakeButtonFace(m_okayButton->text(), kOkayFaceSize, false, devicePixelRatioF()),
                           MakeButtonFace(m_okayButton->text(), kOkayFaceSize, true, devicePixelRatioF()));
    m_clearScoresButton->SetFaces(
        MakeButtonFace(m_clearScoresButton->text(), kClearScoresFaceSize, false, devicePixelRatioF()),
        MakeButtonFace(m_clearScoresButton->text(), kClearScoresFaceSize, true, devicePixelRatioF()));

    // No control keeps the focus, so that Enter reaches the dialog itself.
    setFocus();
    // An index outside the table means there is no new entry: all names stay read-only, and the
    // first Enter already closes the dialog.
    if (m_newEntry >= 0 && m_newEntry < kHighScoreCount) {
        QLineEdit& box = *m_nameBoxes[m_newEntry];
        SetNameBoxWritable(box, true);
        box.setFocus();
        m_entryDone = false;
    } else {
        m_entryDone = true;
    }
}

void CHighScoreDialog::MakeTitleFont()
{
    QFont font = DialogFont(QStringLiteral("Times New Roman"), 10);
    font.setBold(true);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter, QFont::PreferQuality);
    s_titleFont = new QFont(FontOfCellHeight(font, 24));
    // The routine runs when the application object is destroyed, so the font does not outlive it.
    // Resetting the pointer lets a later dialog make the font anew instead of using a deleted one.
    qAddPostRoutine([] {
        delete s_titleFont;
        s_titleFont = nullptr;
    });
}

void CHighScoreDialog::paintEvent(QPaintEvent*)
{
    QPainter window(this);
    // Paints over the whole window, but the client widget covers the inside, so the frame has just
    // the ring of kModalFrameWidth pixels around it to show in.
    DrawModalFrame(window, size());
}

void CHighScoreDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter is handled here and not passed on, so QDialog's search for a default button does
        // not come into play.
        OnEnter();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CHighScoreDialog::OnEnter()
{
    if (!m_entryDone) {
        // Closing every row saves looking up which one was open; for the others it changes
        // nothing.
        for (QLineEdit* box : m_nameBoxes)
            SetNameBoxWritable(*box, false);
        m_entryDone = true;
        return;
    }
    // close() sends a close event, and closeEvent reads the boxes, so leaving by Enter keeps the
    // typed name just as Okay does.
    close();
}

void CHighScoreDialog::closeEvent(QCloseEvent* event)
{
    // Read before the base class handles the event, because that ends the dialog with the rejected
    // result. A caller that wants the name after such a close cannot go by the result code alone.
    ReadBoxes();
    QDialog::closeEvent(event);
}

void CHighScoreDialog::OnOkay()
{
    ReadBoxes();
    accept();
}

void CHighScoreDialog::OnClearScores()
{
    m_names.fill(tr("Nobody"));
    m_scores.fill(0);
    // The boxes must be rewritten as well as the arrays: the old names and scores would otherwise
    // be read back from them when the dialog ends. The dialog stays open, and a row open for
    // typing stays open.
    WriteBoxes();
}

void CHighScoreDialog::WriteBoxes()
{
    for (int row = 0; row < kHighScoreCount; ++row) {
        m_nameBoxes[row]->setText(m_names[row]);
        m_scoreBoxes[row]->setText(QString::number(m_scores[row]));
    }
}

void CHighScoreDialog::ReadBoxes()
{
    for (int row = 0; row < kHighScoreCount; ++row) {
        m_names[row] = m_nameBoxes[row]->text();
        // WriteBoxes puts the numbers in without group separators, which toInt() would not accept:
        // it gives 0 for text it cannot read. Any change to the way scores are shown must keep
        // them readable here.
        m_scores[row] = m_scoreBoxes[row]->text().toInt();
    }
}

void CHighScoreDialog::SetNameBoxWritable(QLineEdit& box, bool writable)
{
    box.setReadOnly(!writable);
    // A read-only box looks like static text in the dialog's colours; an open
    // one like an ordinary edit box.
    if (writable)
        box.setPalette(QPalette());
    else
        ApplyStaticBoxColours(box);
}

} // namespace zantrel
