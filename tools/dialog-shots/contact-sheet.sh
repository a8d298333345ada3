#!/bin/sh
# Takes every dialog's picture in English and in each translation, reports
# the texts that do not fit, and puts the game design dialog's pictures on
# one contact sheet.
#
#   contact-sheet.sh BUILD-DIR SHEET.png [PICTURE-FOLDER]
#
# The pictures stay in PICTURE-FOLDER when one is given.
set -eu
BUILD_DIR="$1"
SHEET="$2"
SOURCE_DIR="$(cd "$(dirname "$0")/../.." && pwd)"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/zantrel-shots-XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
PICTURES="${3:-$WORK}"

languages="en $(ls "$SOURCE_DIR"/translations/zantrel_*.ts | sed 's/.*zantrel_//; s/\.ts$//' | tr '\n' ' ')"
status=0
for language in $languages; do
    QT_QPA_PLATFORM=offscreen "$BUILD_DIR/tools/dialog-shots/zantrel-dialog-shots" "$language" "$PICTURES" || status=1
done
sheet_pictures=""
for language in $languages; do
    sheet_pictures="$sheet_pictures $PICTURES/game-design-$language.png"
done
# shellcheck disable=SC2086
montage -label '%t' $sheet_pictures -tile 3x -geometry +6+6 -background white "$SHEET"
exit $status
