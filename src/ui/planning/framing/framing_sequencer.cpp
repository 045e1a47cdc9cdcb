// The mosaic to and from the CSV file sequencing programs import: written with
// the centre and each panel, and read back (from this program or a web
// planner) into the window's target, angle, panels, overlap and panel size.
#include "app/file_saving.h"
#include "app/framing/sequencer_csv.h"
#include "app/platform.h"
#include "catalogue/file_system.h"
#include "optics/number_text.h"
#include "optics/sky_coordinate_text.h"
#include "ui/planning/framing/framing_window.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

namespace {

// A name a file can carry on every system: the characters a file name cannot
// safely hold become "_", leading dots and blanks go.
QString safeFileName(QString name)
{
    // Separators, wildcards and control characters are each replaced in place, so the length stays
    // the same: "M 42: core" becomes "M 42_ core".
    for (QChar &ch : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(ch) || ch.category() == QChar::Other_Control) ch = u'_';
    while (!name.isEmpty() && (name.front() == u'.' || name.front().isSpace()))
        name.remove(0, 1);
    // The cut to 120 characters comes before the trim, so a cut that lands just after a blank
    // leaves no blank at the end of the name.
    return name.left(120).trimmed();
}

// "05 05 30 -07 03 20": a place the target box reads back exactly.
QString coordinatesText(const optics::SkyPosition &position)
{
    QString ra = optics::sequencerRightAscensionText(position.raDegrees);
    QString dec = optics::sequencerDeclinationText(position.decDegrees);
    // One list of marks serves both texts, since removing a mark that a text does not hold changes
    // nothing. What stays is digits, signs and blanks.
    for (QString *text : {&ra, &dec}) {
        text->remove(QStringLiteral("hr"));
        text->remove(u'\u00ba');
        text->remove(u'\'');
        text->remove(u'"');
    }
    return ra + u' ' + dec;
}

// Panels differ from the field when their sides are more than 2 % apart.
bool sizesDiffer(double file, double field) { return std::abs(file - field) > 0.02 * field; }

} // namespace

// Writes the mosaic as last placed by updateMosaic(). Without a sky centre or without panels it
// returns silently; showMosaicTexts() disables the button under the same condition.
void FramingWindow::exportSequencer()
{
    if (!m_placed.centreSky || m_placed.panels.empty()) return;
    framing::SequencerMosaic mosaic;
    mosaic.target = mosaicName();
    mosaic.centre = *m_placed.centreSky;
    mosaic.angleDegrees = m_angle;
    // layout() prefers the panel size of an imported file to the main window's field, so an
    // imported mosaic is exported with the panels it came with.
    const optics::MosaicLayout shape = layout();
    mosaic.widthArcmin = shape.panelWidthArcmin;
    mosaic.heightArcmin = shape.panelHeightArcmin;
    mosaic.overlapPercent = m_overlap;
    mosaic.across = shape.across;
    mosaic.down = shape.down;
    const QString name =
        safeFileName(QStringLiteral("%1 %2x%3")
                         .arg(mosaic.target, QString::number(mosaic.across), QString::number(mosaic.down)));
    file_saving::saveAs(
        m_platform, QStringLiteral("Export the mosaic for a sequencer"),
        folderPath((name.isEmpty() ? QStringLiteral("Mosaic") : name) + QStringLiteral(".csv")),
        QStringLiteral("CSV files (*.csv)"),
        file_saving::bytesWriter(framing::sequencerCsv(framing::mosaicRows(mosaic))));
}

// Nothing in the window changes until a mosaic has been read from the file: each failure before
// that shows its reason and returns, leaving the former mosaic in place.
void FramingWindow::importSequencer()
{
    const QString path =
        m_platform.askOpenFileName(QStringLiteral("Import a mosaic"), m_platform.currentDirectory(),
                                   QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty()) return;
    const QString shown = QDir::toNativeSeparators(path);
    // The two texts go into one arg() call, so a "%2" inside a file name is not taken for a place
    // to fill.
    auto refuse = [&](const QString &reason) {
        m_platform.messageBox(
            QStringLiteral("The mosaic in %1 cannot be imported:\r\n%2").arg(shown, reason));
    };
    // The size is checked before the read, so an oversized file is never loaded into memory.
    const qint64 size = QFileInfo(path).size();
    if (size > framing::largestSequencerFileBytes) {
        refuse(
            QStringLiteral("The file holds %1 bytes, more than a mosaic or a list of targets (at most %2).")
                .arg(QString::number(size), QString::number(framing::largestSequencerFileBytes)));
        return;
    }
    QByteArray bytes;
    if (const catalogue::FileError error = m_platform.fileSystem().readAll(path, &bytes); error.failed()) {
        refuse(error.reason);
        return;
    }
    const framing::SequencerReading reading = framing::readSequencerCsv(bytes);
    if (!reading.failure.isEmpty()) {
        refuse(reading.failure);
        return;
    }
    QStringList notes;
    const std::optional<framing::SequencerMosaic> mosaic = framing::firstMosaic(reading.rows, &notes);
    if (!mosaic) {
        refuse((QStringList{QStringLiteral("No line of it could be read.")} + reading.problems)
                   .join(QStringLiteral("\r\n")));
        return;
    }
    // The mosaic is laid out first and the unreadable lines are reported afterwards, so the rest
    // of the file counts even when some lines fail.
    showImportedMosaic(*mosaic, notes);
    if (!reading.problems.isEmpty())
        m_platform.messageBox(
            QStringLiteral("These lines of %1 could not be read and were left out; the rest "
                           "was imported:\r\n%2")
                .arg(shown, reading.problems.join(QStringLiteral("\r\n"))));
}

void FramingWindow::showImportedMosaic(const framing::SequencerMosaic &mosaic, QStringList &notes)
{
    if (isBusy()) fetcher->cancel();
    // The target by its name when the file gives one, else by the centre's
    // coordinates; a name this program cannot place takes the file's centre.
    const QString target =
        mosaic.target.isEmpty() ? coordinatesText(mosaic.centre) : mosaic.target.simplified();
    // Entered before placeTarget() runs and under the same text as the box receives, just as
    // frameTarget() does.
    m_placedNames.insert(target, mosaic.centre);
    targetBox->setText(target);
    // Emptied so that the test after placeTarget() tells whether this name was placed, and not
    // whether an earlier target still is.
    m_targetSky.reset();
    placeTarget(true);
    // With the file's centre as the target, the offset worked out below is zero. The name is kept
    // too, because mosaicName() and the plain sky's note take it from m_placedTarget.
    if (!m_targetSky) {
        m_targetSky = mosaic.centre;
        m_placedTarget = target;
    }
    // The mosaic exactly where the file puts it, whatever the catalogue says.
    m_centre = optics::skyToOffset(*m_targetSky, mosaic.centre).value_or(optics::SkyOffset{});

    // Brings a count into the box's range and notes only a count that is too high: 12 columns with
    // a maximum of 10 give a note and 10 columns.
    auto fitted = [&](int count, QSpinBox *box, const QString &what) {
        if (count > box->maximum())
            notes << QStringLiteral("The file has %1 %2; this window lays out at most %3.")
                         .arg(QString::number(count), what, QString::number(box->maximum()));
        return std::clamp(count, box->minimum(), box->maximum());
    };
    {
        // Unblocked, each box would run updateMosaic() on a half-imported mosaic; the setAngle()
        // at the end does it once.
        const QSignalBlocker across(panelsAcrossBox), down(panelsDownBox);
        panelsAcrossBox->setValue(fitted(mosaic.across, panelsAcrossBox, QStringLiteral("columns")));
        panelsDownBox->setValue(fitted(mosaic.down, panelsDownBox, QStringLiteral("rows")));
    }
    double overlap = mosaic.overlapPercent;
    if (overlap > 50) {
        notes << QStringLiteral(
                     "The file's overlap of %1 % is more than this window lays out: 50 % is shown.")
                     .arg(QString::number(overlap));
        overlap = 50;
    }
    // The value in use, the typing state and the box's text are set together, because setText()
    // does not emit the textEdited signal that would otherwise bring them in line.
    m_overlap = overlap;
    m_overlapTyping.set(overlap);
    overlapBox->setText(optics::formatDouble(overlap, QLocale()));

    // Dropped first, so a file without a panel size falls back to the main window's field and not
    // to the size of an earlier import.
    m_importedPanel.reset();
    if (mosaic.widthArcmin > 0 && mosaic.heightArcmin > 0) {
        m_importedPanel = std::pair{mosaic.widthArcmin, mosaic.heightArcmin};
        // The file's size is used either way; this only decides on the note. For a field of 100' a
        // panel of 101' passes quietly and one of 103' is mentioned.
        if (m_setup && (sizesDiffer(mosaic.widthArcmin, m_setup->fieldWidth.toDouble()) ||
                        sizesDiffer(mosaic.heightArcmin, m_setup->fieldHeight.toDouble())))
            notes << QStringLiteral(
                         "The file's panels are %1' x %2'; the main window's field is %3' x %4', more "
                         "than 2 % apart: the mosaic shows the file's panels.")
                         .arg(QString::number(mosaic.widthArcmin, 'f', 1),
                              QString::number(mosaic.heightArcmin, 'f', 1),
                              QString::number(m_setup->fieldWidth.toDouble(), 'f', 1),
                              QString::number(m_setup->fieldHeight.toDouble(), 'f', 1));
    }
    m_targetNote = notes.join(u' ');
    m_frameStale = true;
    // showNotes() does not overwrite a message it did not write itself, so the line is emptied for
    // the import's notes to appear.
    statusLine->clear();
    setAngle(mosaic.angleDegrees); // also lays out the mosaic
}
