/*
 * Builds dialogs filled with sample contents, shows them, and measures whether their texts fit the
 * controls that draw them. ShowGalleryDialogs gets the dialogs from the small builder functions,
 * shows them and lets Qt work off its pending events, so that sizes are settled before anything is
 * measured or grabbed. TextsThatDoNotFit takes one such dialog, searches its children by control
 * type and compares text sizes from the font metrics with the room the control leaves. The two
 * halves share nothing but the dialogs, and the check means little for a dialog that has not been
 * laid out yet.
 */
#include "DialogGallery.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "dialogs/AboutDialog.h"
#include "dialogs/ButtonFaces.h"
#include "dialogs/ColoursDialog.h"
#include "dialogs/DifficultyEstimator.h"
#include "dialogs/GameDesignDialog.h"
#include "dialogs/GameOverDialog.h"
#include "dialogs/HighScoreDialog.h"
#include "dialogs/PictureButton.h"
#include "dialogs/WatchHighScoresDialog.h"
#include "engine/Level.h"
#include "files/LevelList.h"

namespace zantrel {

namespace {

// The frame a picture button's face draws around its word, and the pixel the
// word moves when pressed.
constexpr int kFaceBorder = 4;
// What a push button's frame takes on either side of its caption.
constexpr int kButtonMargin = 3;

// metaObject() is virtual, so a control passed in as a plain QWidget still reports the class it
// really is.
QString Describe(const QWidget& control, const QString& text)
{
    return QStringLiteral("%1 \"%2\" (%3 x %4)")
        .arg(QString::fromLatin1(control.metaObject()->className()), text)
        .arg(control.width())
        .arg(control.height());
}

bool LabelFits(const QLabel& label)
{
    // With word wrap the text is broken to the width of the room, so too long a text shows up as
    // too much height. Without it the lines keep their length and the width gives them away. A
    // single word wider than the room fails by width in both cases.
    const QRect room = label.contentsRect();
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = label.fontMetrics().boundingRect(room, flags, label.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

int WidestItem(const QComboBox& list)
{
    // Starting from 0 makes an empty list count as fitting.
    int widest = 0;
    for (int k = 0; k < list.count(); ++k)
        widest = std::max(widest, list.fontMetrics().horizontalAdvance(list.itemText(k)));
    return widest;
}

int ComboTextRoom(const QComboBox& list)
{
    // The style decides how much of the box the arrow and the frame take, so the room for text is
    // asked of it rather than computed. initFrom() hands it the widget's rectangle, font and
    // state; without that the answer would be for no particular size.
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    return list.style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
        .width();
}

// The longest line the design dialog's estimate shows: a run that reached
// the cap, with four-digit numbers.
QString LongestEstimate()
{
    // The figures go through the estimator's own Describe, so the text that gets measured has the
    // wording the estimator produces rather than a copy kept here.
    CDifficultyEstimate estimate;
    estimate.games = 50;
    estimate.meanPieces = 1000;
    estimate.bestScore = 88888;
    estimate.pointsPer100Pieces = 8888;
    estimate.reachedCap = true;
    return CDifficultyEstimator::Describe(estimate);
}

std::unique_ptr<QDialog> DesignDialog(bool viewOnly)
{
    auto dialog = std::make_unique<CGameDesignDialog>();
    // The name is looked up in the main window's translation context, because it is that class's
    // string, and is then passed on as Latin-1 bytes.
    dialog->SetLevel(DraftNewLevel(
        CLevel(), QCoreApplication::translate("zantrel::CMainWindow", "New Level").toLatin1().toStdString()));
    dialog->SetViewOnly(viewOnly);
    return dialog;
}

std::unique_ptr<QDialog> HighScoreDialog(const QString& challengeDay)
{
    auto dialog = std::make_unique<CHighScoreDialog>();
    dialog->SetChallengeDay(challengeDay);
    CHighScoreTable table;
    // Names as the file holds them, in Latin-1.
    const char* const names[] = {"Wilhelmina", "Jo", "Anouk", "Mikolaj", "Z\xe9"};
    // The five names repeat when there are more rows than names. Scores fall by 4321 a row, 98765,
    // 94444, 90123 and so on, so the table is in descending order.
    for (int row = 0; row < kHighScoreCount; ++row) {
        table.names[row] = names[row % 5];
        table.scores[row] = 98765 - row * 4321;
    }
    dialog->SetTable(table);
    return dialog;
}

// A challenge's table, one recording missing and one damaged: the longest rows.
std::unique_ptr<QDialog> WatchDialog()
{
    const QString title =
        QCoreApplication::translate("zantrel::CMainWindow", "Challenge %1").arg(QStringLiteral("2026-12-25"));
    std::vector<CWatchEntry> entries;
    const QString names[] = {QStringLiteral("Wilhelmina"), QStringLiteral("Jo"), QStringLiteral("Anouk"),
                             QStringLiteral("Mikolaj"), QStringLiteral("Z\u00e9")};
    const CWatchEntry::ERecording recordings[] = {
        CWatchEntry::ERecording::Playable, CWatchEntry::ERecording::Missing, CWatchEntry::ERecording::Damaged,
        CWatchEntry::ERecording::Playable, CWatchEntry::ERecording::Damaged};
    // Names and recordings are indexed by the row itself, without the wrap-around HighScoreDialog
    // uses, so kHighScoreCount may not exceed the five entries of these arrays. Raising it means
    // adding entries to both.
    for (int row = 0; row < kHighScoreCount; ++row)
        entries.push_back({names[row], 98765 - row * 4321, recordings[row]});
    return std::make_unique<CWatchHighScoresDialog>(title, entries);
}

std::unique_ptr<QDialog> ColoursDialog()
{
    auto dialog = std::make_unique<CColoursDialog>();
    dialog->SetColours(CColoursDialog::kDefaultColours);
    return dialog;
}

} // namespace

std::vector<CGalleryDialog> ShowGalleryDialogs()
{
    std::vector<CGalleryDialog> dialogs;
    dialogs.push_back({QStringLiteral("game-design"), DesignDialog(false)});
    dialogs.push_back({QStringLiteral("current-rules"), DesignDialog(true)});
    dialogs.push_back({QStringLiteral("colours"), ColoursDialog()});
    dialogs.push_back({QStringLiteral("high-scores"), HighScoreDialog(QString())});
    dialogs.push_back(
        {QStringLiteral("challenge-high-scores"), HighScoreDialog(QStringLiteral("2026-12-25"))});
    dialogs.push_back({QStringLiteral("watch-high-scores"), WatchDialog()});
    dialogs.push_back({QStringLiteral("game-over"), std::make_unique<CGameOverDialog>()});
    dialogs.push_back({QStringLiteral("about"), std::make_unique<CAboutDialog>()});
    for (CGalleryDialog& shown : dialogs) {
        // Showing a dialog activates its layout, and handling the events right after delivers the
        // resulting resizes and paints before the next dialog is shown.
        shown.dialog->show();
        QApplication::processEvents();
    }
    // The estimate line as it stands after a run, not while it waits.
    const QString simulating = CGameDesignDialog::tr("Simulating...");
    // The estimate label is recognised by its text alone. The comparison string therefore has to
    // be translated in CGameDesignDialog's context and stay the same as the dialog's own, or the
    // label is passed over and the short text is what gets measured.
    for (CGalleryDialog& shown : dialogs)
        for (QLabel* label : shown.dialog->findChildren<QLabel*>())
            if (label->text() == simulating)
                label->setText(LongestEstimate());
    // A new label text can change the layout, so events are handled once more before the caller
    // measures or takes pictures.
    QApplication::processEvents();
    return dialogs;
}

QStringList TextsThatDoNotFit(const QWidget& dialog)
{
    // findChildren() searches the whole tree below the dialog, so controls nested in group boxes
    // or other containers are checked too. An empty result means that no misfit was found.
    QStringList misfits;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty() && !LabelFits(*label))
            misfits << Describe(*label, label->text());
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        // A button without a caption has nothing to measure.
        if (button->text().isEmpty())
            continue;
        // findChildren<QPushButton*> also returns objects of derived classes, so picture buttons
        // turn up in this loop and have to be told apart here, as their word is drawn in another
        // font and inside a wider border.
        if (qobject_cast<const CPictureButton*>(button) != nullptr) {
            // The face font is derived from the button's size, so the button's own fontMetrics()
            // would measure the wrong font. A button 60 pixels wide leaves 60 - 2 * 4 = 52 for the
            // word.
            const int word = QFontMetrics(ButtonFaceFont(button->size())).horizontalAdvance(button->text());
            if (word > button->width() - 2 * kFaceBorder)
                misfits << Describe(*button, button->text());
        } else if (button->fontMetrics().horizontalAdvance(button->text()) >
                   button->width() - 2 * kButtonMargin) {
            misfits << Describe(*button, button->text());
        }
    }
    for (const QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
        // The mark and the gap after it come from the style, since they differ between platforms;
        // only the rest of the width is left for the caption.
        const int indicator =
            button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
            button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        if (button->fontMetrics().horizontalAdvance(button->text()) > button->width() - indicator)
            misfits << Describe(*button, button->text());
    }
    for (const QListWidget* list : dialog.findChildren<QListWidget*>())
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->item(row)->text();
            // The viewport is the list without its frame and any visible scroll bar, so a scroll
            // bar that appears narrows the room for the rows.
            if (list->fontMetrics().horizontalAdvance(text) > list->viewport()->width() - 2 * kButtonMargin)
                misfits << Describe(*list, text);
        }
    // The widest item decides, not the selected one, because any of them may be chosen later. A
    // box therefore adds at most one line.
    for (const QComboBox* list : dialog.findChildren<QComboBox*>())
        if (WidestItem(*list) > ComboTextRoom(*list))
            misfits << Describe(*list, list->currentText());
    return misfits;
}

} // namespace zantrel
