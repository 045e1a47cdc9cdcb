// The frame window as its user meets it: frames of every kind read with their
// figures, frames without coordinates solved offline, the measured focal
// length taken into the main window, the frame handed to the framing window,
// and bad files answered with a line in the window.
#include "optics/sky_coordinate_text.h"
#include "support/app_fixture.h"
#include "support/main_window_input.h"
#include "support/synthetic_frame.h"
#include "ui/planning/frame/frame_view.h"
#include "ui/planning/frame/frame_window.h"
#include "ui/planning/framing/framing_window.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using synthetic::Matrix;
using synthetic::Projection;
Q_DECLARE_METATYPE(synthetic::Matrix)

namespace {

FrameWindow *openFrameWindow(MainWindow &form)
{
    form.frameAction->trigger();
    return form.findChild<FrameWindow *>(QStringLiteral("frmFrame"));
}

// Types the path and presses Enter, as the user does in the window in front.
void typePath(FrameWindow *window, const QString &path)
{
    QApplication::setActiveWindow(window);
    AppFixture::type(window->pathBox, path);
    QTest::keyClick(window->pathBox, Qt::Key_Return);
}

// The first number a label shows ("fl = 4124" reads 4124).
double shownNumber(const QLabel *label)
{
    static const QRegularExpression number(QStringLiteral("[0-9]+(\\.[0-9]+)?"));
    return number.match(label->text()).captured(0).toDouble();
}

// The scale and place the test frames are drawn at: Orion's sword.
Projection smallFrame()
{
    Projection projection;
    projection.width = 600;
    projection.height = 400;
    projection.scaleArcsec = 10;
    projection.angleDegrees = 23;
    return projection;
}

bool haveSolver() { return !QStandardPaths::findExecutable(QStringLiteral("solve-field")).isEmpty(); }

} // namespace

class FrameWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void framesOfEveryKindShowTheirFigures_data();
    void framesOfEveryKindShowTheirFigures();
    void badFilesGetALineAndNothingApplies_data();
    void badFilesGetALineAndNothingApplies();
    void openedByDialogAndByDrop();
    void measuredFocalLengthMovesTheMainWindowToTheFramesScale();
    void frameBecomesTheFramingPicture();
    void missingSolverOrIndexNamesThePackages_data();
    void missingSolverOrIndexNamesThePackages();
    void frameWithoutCoordinatesSolvesOfflineOnce();
    void cancelStopsSolvingAndChangesNothing();
};

void FrameWindowTest::framesOfEveryKindShowTheirFigures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("bitpix");
    QTest::addColumn<Matrix>("matrix");
    QTest::newRow("FITS 16-bit, CD") << "frame.fits" << 16 << Matrix::CD;
    QTest::newRow("FITS 8-bit, PC and CDELT") << "frame.fit" << 8 << Matrix::PcCdelt;
    QTest::newRow("FITS 32-bit, CROTA2") << "frame.fts" << 32 << Matrix::Crota2;
    QTest::newRow("FITS float, TAN with SIP") << "frame.fits" << -32 << Matrix::CdWithSip;
    QTest::newRow("XISF, CD") << "frame.xisf" << 16 << Matrix::CD;
    QTest::newRow("PNG with name.wcs") << "frame.png" << 8 << Matrix::CD;
    QTest::newRow("TIFF with name.wcs, CROTA2") << "frame.tif" << 8 << Matrix::Crota2;
}

void FrameWindowTest::framesOfEveryKindShowTheirFigures()
{
    QFETCH(QString, file);
    QFETCH(int, bitpix);
    QFETCH(Matrix, matrix);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    const Projection projection = smallFrame();
    const std::vector<float> pixels = synthetic::render(projection, {});
    const QString path = app.workPath(file);
    const bool topFirst = !file.endsWith(QLatin1String(".fits")) && !file.endsWith(QLatin1String(".fit")) &&
                          !file.endsWith(QLatin1String(".fts"));
    const QByteArray records = synthetic::wcsRecords(projection, matrix, topFirst);
    if (file.endsWith(QLatin1String(".xisf")))
        app.writeFile(file, synthetic::xisfBytes(projection, pixels, records));
    else if (topFirst)
        QVERIFY(synthetic::writeRaster(path, projection, pixels, records));
    else
        QVERIFY(synthetic::writeFits(path, projection, pixels, records, bitpix));

    FrameWindow *window = openFrameWindow(form);
    QVERIFY(window && window->isVisible());
    typePath(window, path);
    QCOMPARE(window->errorLine->text(), QString());
    QCOMPARE(window->scaleResult->text(), QStringLiteral("10"));
    QCOMPARE(window->fieldResult->text(), QStringLiteral("100 x 66.7"));
    QCOMPARE(window->angleResult->text(), QStringLiteral("23"));
    QCOMPARE(window->centreResult->text(),
             QStringLiteral("%1 %2").arg(optics::rightAscensionText(projection.centre.raDegrees, QLocale()),
                                         optics::declinationText(projection.centre.decDegrees)));
    // 206.265 x 9 microns x 1 / 10 arc-seconds per pixel.
    QCOMPARE(window->focalLengthResult->text(),
             QStringLiteral("185.6 mm, from the main window's 9 micron pixels, binned 1x1"));
    // The main window's scale, 206 x 9 / 2000 = 0.927, is far below the frame's.
    QVERIFY2(window->versusSetupResult->text() ==
                 QStringLiteral("Main window: 0.927 arc-seconds per pixel; the frame's is 978.7 % larger"),
             qPrintable(window->versusSetupResult->text()));
    QVERIFY(window->applyButton->isEnabled());
    QVERIFY(!window->solveButton->isEnabled());
    QVERIFY(!window->view->picture().isNull());
}

void FrameWindowTest::badFilesGetALineAndNothingApplies_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    const QStringList image{QStringLiteral("SIMPLE  = T"), QStringLiteral("BITPIX  = 8"),
                            QStringLiteral("NAXIS   = 2"), QStringLiteral("NAXIS1  = 60"),
                            QStringLiteral("NAXIS2  = 40")};
    const QStringList wcs{QStringLiteral("CTYPE1  = 'RA---TAN'"), QStringLiteral("CTYPE2  = 'DEC--TAN'"),
                          QStringLiteral("CRVAL1  = 83.8"),       QStringLiteral("CRVAL2  = -5.4"),
                          QStringLiteral("CRPIX1  = 30"),         QStringLiteral("CRPIX2  = 20")};
    QTest::newRow("not an image") << "notes.fits" << QByteArray("These are my notes, not a frame.\n")
                                  << "is not a frame Vistrel reads";
    QTest::newRow("NAXIS out of range")
        << "axes.fits"
        << synthetic::handMadeFits({QStringLiteral("SIMPLE  = T"), QStringLiteral("BITPIX  = 8"),
                                    QStringLiteral("NAXIS   = 1000")},
                                   0)
        << "Not a FITS file that can be read";
    QTest::newRow("more pixels than the file holds")
        << "huge.fits"
        << synthetic::handMadeFits({QStringLiteral("SIMPLE  = T"), QStringLiteral("BITPIX  = 16"),
                                    QStringLiteral("NAXIS   = 2"), QStringLiteral("NAXIS1  = 15000"),
                                    QStringLiteral("NAXIS2  = 15000")},
                                   2880)
        << "cut short";
    QTest::newRow("singular CD") << "singular.fits"
                                 << synthetic::handMadeFits(
                                        image + wcs +
                                            QStringList{QStringLiteral("CD1_1   = 0.001"),
                                                        QStringLiteral("CD1_2   = 0.002"),
                                                        QStringLiteral("CD2_1   = 0.001"),
                                                        QStringLiteral("CD2_2   = 0.002")},
                                        60 * 40)
                                 << "singular";
    QTest::newRow("NaN keywords") << "nan.fits"
                                  << synthetic::handMadeFits(
                                         image + wcs +
                                             QStringList{QStringLiteral("CD1_1   = NaN"),
                                                         QStringLiteral("CD1_2   = 0"),
                                                         QStringLiteral("CD2_1   = 0"),
                                                         QStringLiteral("CD2_2   = 0.001")},
                                         60 * 40)
                                  << "not numbers";
    QTest::newRow("a word after a number")
        << "junk.fits"
        << synthetic::handMadeFits(
               image + wcs +
                   QStringList{QStringLiteral("CD1_1   = 0.001 junk"), QStringLiteral("CD1_2   = 0"),
                               QStringLiteral("CD2_1   = 0"), QStringLiteral("CD2_2   = 0.001")},
               60 * 40)
        << "not numbers";
    QTest::newRow("truncated") << "cut.fits" << synthetic::handMadeFits(image, 60 * 40).left(2880 + 100)
                               << "cut short";
    const Projection projection = smallFrame();
    QTest::newRow("XISF with an unknown compression")
        << "packed.xisf"
        << synthetic::xisfBytes(projection,
                                std::vector<float>(size_t(projection.width * projection.height), 0.f), {},
                                QStringLiteral("compression=\"zstd+sh:480000:2\""))
        << "compressed (zstd+sh)";
    QTest::newRow("XISF cut short")
        << "short.xisf"
        << synthetic::xisfBytes(projection,
                                std::vector<float>(size_t(projection.width * projection.height), 0.f), {})
               .left(3000)
        << "cut short";
    QTest::newRow("a folder") << "" << QByteArray() << "is a folder";
}

void FrameWindowTest::badFilesGetALineAndNothingApplies()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    if (!file.isEmpty()) app.writeFile(file, bytes);
    const QString focalLength = form.focalLengthBox->text();
    FrameWindow *window = openFrameWindow(form);
    typePath(window, file.isEmpty() ? app.workPath(QString()) : app.workPath(file));
    QVERIFY2(window->errorLine->text().contains(said), qPrintable(window->errorLine->text()));
    QCOMPARE(window->scaleResult->text(), QString());
    QVERIFY(!window->applyButton->isEnabled());
    QVERIFY(!window->toFramingButton->isEnabled());
    QCOMPARE(form.focalLengthBox->text(), focalLength);
    QVERIFY(app.platform().messages.isEmpty());
}

void FrameWindowTest::openedByDialogAndByDrop()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    const Projection projection = smallFrame();
    const std::vector<float> pixels = synthetic::render(projection, {});
    QDir(app.folder()).mkpath(QStringLiteral("night"));
    const QString first = app.folder() + QStringLiteral("/night/light 1.fits");
    const QString second = app.folder() + QStringLiteral("/night/light 2.fits");
    Projection turned = projection;
    turned.angleDegrees = 200;
    QVERIFY(synthetic::writeFits(first, projection, pixels, synthetic::wcsRecords(projection)));
    QVERIFY(synthetic::writeFits(second, turned, pixels, synthetic::wcsRecords(turned)));

    FrameWindow *window = openFrameWindow(form);
    app.platform().onOpenQuestion = [&](const QString &, const QString &, const QString &) { return first; };
    QTest::mouseClick(window->openButton, Qt::LeftButton);
    QCOMPARE(window->pathBox->text(), first);
    QCOMPARE(window->angleResult->text(), QStringLiteral("23"));
    QCOMPARE(app.setting(QStringLiteral("LastFolder"), QStringLiteral("Frames")),
             app.folder() + QStringLiteral("/night"));
    // The next question starts in the folder of the last frame.
    QTest::mouseClick(window->openButton, Qt::LeftButton);
    QCOMPARE(app.platform().openQuestions.last(), app.folder() + QStringLiteral("/night"));

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(second)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    QCOMPARE(window->pathBox->text(), second);
    QCOMPARE(window->angleResult->text(), QStringLiteral("200"));
}

void FrameWindowTest::measuredFocalLengthMovesTheMainWindowToTheFramesScale()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    // A Barlow of 2 on screen: the box takes the telescope's own focal length.
    paste(form.barlowBox, QStringLiteral("2"));
    leave(form.barlowBox);
    Projection projection;
    projection.scaleArcsec = 0.45;
    projection.angleDegrees = 300;
    const QString path = app.workPath(QStringLiteral("m42.fits"));
    QVERIFY(synthetic::writeFits(path, projection, synthetic::render(projection, {}),
                                 synthetic::wcsRecords(projection)));

    FrameWindow *window = openFrameWindow(form);
    typePath(window, path);
    QCOMPARE(window->scaleResult->text(), QStringLiteral("0.45"));
    // 206.265 x 9 / 0.45 = 4125.3 mm.
    QVERIFY2(window->focalLengthResult->text().startsWith(QStringLiteral("4125.3 mm")),
             qPrintable(window->focalLengthResult->text()));
    QTest::mouseClick(window->applyButton, Qt::LeftButton);
    // 4125.3 / 2 typed, and Recalc's focal ratio of f/10.31.
    QCOMPARE(form.nativeFocalLengthLabel->text(), QStringLiteral("2062"));
    QCOMPARE(form.barlowBox->text(), QStringLiteral("2"));
    const double effective = shownNumber(form.focalLengthResult);
    QVERIFY2(std::abs(effective - 4125.3) / 4125.3 < 0.001, qPrintable(form.focalLengthResult->text()));
    QCOMPARE(form.imageScaleResult->text().section(u' ', 0, 0), QStringLiteral("0.45"));
    // The window follows the new setup, whose scale the main window works
    // out with 206 for 206.265 arc-seconds per radian.
    QCOMPARE(window->versusSetupResult->text(),
             QStringLiteral("Main window: 0.45 arc-seconds per pixel; the frame's is 0.1 % larger"));
}

void FrameWindowTest::frameBecomesTheFramingPicture()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    const Projection projection = smallFrame();
    const QString path = app.workPath(QStringLiteral("sword.fits"));
    QVERIFY(synthetic::writeFits(path, projection, synthetic::render(projection, {}),
                                 synthetic::wcsRecords(projection)));
    FrameWindow *window = openFrameWindow(form);
    typePath(window, path);
    QTest::mouseClick(window->toFramingButton, Qt::LeftButton);

    auto *framing = form.findChild<FramingWindow *>(QStringLiteral("frmFraming"));
    QVERIFY(framing && framing->isVisible());
    QCOMPARE(framing->pictureList->currentText(), QStringLiteral("sword frame.jpg"));
    QVERIFY(QFile::exists(app.workPath(QStringLiteral("sword frame.jpg"))));
    QCOMPARE(framing->angleBox->text(), QStringLiteral("23.0"));
    QVERIFY(framing->pictureFacts());
    QVERIFY(std::abs(framing->pictureFacts()->centre.raDegrees - projection.centre.raDegrees) < 0.01);
    QVERIFY(std::abs(framing->pictureFacts()->centre.decDegrees - projection.centre.decDegrees) < 0.01);
    // Turned 23 degrees, the 100' x 66.7' frame needs a box this wide.
    const double width = 100 * std::cos(23 * M_PI / 180) + 66.667 * std::sin(23 * M_PI / 180);
    QVERIFY2(std::abs(framing->pictureFacts()->widthArcmin - width) < 1,
             qPrintable(QString::number(framing->pictureFacts()->widthArcmin)));
}

void FrameWindowTest::missingSolverOrIndexNamesThePackages_data()
{
    QTest::addColumn<int>("telescope");
    QTest::addColumn<int>("camera");
    QTest::addColumn<bool>("solver");
    QTest::addColumn<QString>("said");
    // Scope B with Cam B: 2.5 arc-seconds per pixel, a field over 2 degrees.
    QTest::newRow("no solver") << 1 << 1 << false << "Install the Debian package astrometry.net";
    QTest::newRow("wide field, no index") << 1 << 1 << true << "astrometry-data-tycho2-10-19";
    // Scope A with Cam A: under a degree.
    QTest::newRow("narrow field, no index") << 0 << 0 << true << "astrometry-data-tycho2-08";
}

void FrameWindowTest::missingSolverOrIndexNamesThePackages()
{
    QFETCH(int, telescope);
    QFETCH(int, camera);
    QFETCH(bool, solver);
    QFETCH(QString, said);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    form.selectIndex(form.telescopeList, telescope);
    form.selectIndex(form.cameraList, camera);
    Projection projection;
    const QString path = app.workPath(QStringLiteral("light.fits"));
    QVERIFY(synthetic::writeFits(path, projection, synthetic::render(projection, {}), {}));
    FrameWindow *window = openFrameWindow(form);
    QDir(app.folder()).mkpath(QStringLiteral("no-index"));
    window->setSolverTools(
        {solver ? QStringLiteral("/bin/true") : QString(), {app.folder() + QStringLiteral("/no-index")}});
    typePath(window, path);
    QVERIFY(window->solveButton->isEnabled());
    QTest::mouseClick(window->solveButton, Qt::LeftButton);
    QVERIFY2(window->errorLine->text().contains(said), qPrintable(window->errorLine->text()));
    QVERIFY(!window->isSolving());
}

void FrameWindowTest::frameWithoutCoordinatesSolvesOfflineOnce()
{
    if (!haveSolver()) QSKIP("solve-field is not installed (Debian package astrometry.net)");
    QVERIFY2(synthetic::haveIndexStars(),
             "the Tycho-2 index files (astrometry-data-tycho2-10-19) are missing");
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    // Scope B with Cam B: 2.54 arc-seconds per pixel, the solver's hint.
    form.selectIndex(form.telescopeList, 1);
    form.selectIndex(form.cameraList, 1);
    Projection projection;
    projection.scaleArcsec = 2.6;
    projection.angleDegrees = 23;
    const QVector<synthetic::Star> stars = synthetic::indexStars(projection.centre, 2.2);
    QVERIFY2(stars.size() > 40, qPrintable(QString::number(stars.size())));
    const QString path = app.workPath(QStringLiteral("unsolved.fits"));
    // Where the mount pointed, a little off the frame's middle.
    QVERIFY(synthetic::writeFits(path, projection, synthetic::render(projection, stars),
                                 synthetic::card(QStringLiteral("OBJCTRA = '05 35 30'")) +
                                     synthetic::card(QStringLiteral("OBJCTDEC= '-05 20 00'"))));

    FrameWindow *window = openFrameWindow(form);
    typePath(window, path);
    QCOMPARE(window->scaleResult->text(), QString());
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(window->solveButton, Qt::LeftButton);
    QVERIFY(window->isSolving());
    QCOMPARE(window->solveBar->maximum(), 0); // busy
    QVERIFY(window->cancelButton->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!window->isSolving(), 240000);
    qInfo("solved in %.1f s", double(clock.elapsed()) / 1000);
    QVERIFY2(window->errorLine->text().isEmpty(), qPrintable(window->errorLine->text()));
    QVERIFY2(std::abs(shownNumber(window->scaleResult) - 2.6) < 0.005,
             qPrintable(window->scaleResult->text()));
    QVERIFY2(std::abs(shownNumber(window->angleResult) - 23) <= 0.1, qPrintable(window->angleResult->text()));
    QVERIFY(window->centreResult->text().startsWith(
        optics::rightAscensionText(projection.centre.raDegrees, QLocale())));
    const optics::SkyPosition centre = window->openedFrame()->figures->centre;
    QVERIFY(std::abs(centre.decDegrees - projection.centre.decDegrees) < 2.0 / 3600);
    QVERIFY(std::abs(centre.raDegrees - projection.centre.raDegrees) < 2.0 / 3600);
    // 206.265 x 7.4 microns / 2.6 = 587.1 mm
    QVERIFY2(window->focalLengthResult->text().startsWith(QStringLiteral("587")),
             qPrintable(window->focalLengthResult->text()));

    // Opened again, the frame is not solved twice.
    typePath(window, app.workPath(QStringLiteral("nothing.fits")));
    typePath(window, path);
    QCOMPARE(window->scaleResult->text(), QStringLiteral("2.6"));
    QVERIFY(!window->solveButton->isEnabled());
    QVERIFY2(window->statusLine->text().contains(QStringLiteral("an earlier solve")),
             qPrintable(window->statusLine->text()));
}

void FrameWindowTest::cancelStopsSolvingAndChangesNothing()
{
    if (!haveSolver()) QSKIP("solve-field is not installed (Debian package astrometry.net)");
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    form.selectIndex(form.telescopeList, 1);
    form.selectIndex(form.cameraList, 1);
    Projection projection;
    const QString path = app.workPath(QStringLiteral("noise.fits"));
    QVERIFY(synthetic::writeFits(path, projection, synthetic::render(projection, {}), {}));
    FrameWindow *window = openFrameWindow(form);
    typePath(window, path);
    QTest::mouseClick(window->solveButton, Qt::LeftButton);
    QVERIFY(window->isSolving());
    QTest::mouseClick(window->cancelButton, Qt::LeftButton);
    QTRY_VERIFY(!window->isSolving());
    QVERIFY2(window->errorLine->text().contains(QStringLiteral("cancelled")),
             qPrintable(window->errorLine->text()));
    QCOMPARE(window->scaleResult->text(), QString());
    QVERIFY(window->solveButton->isEnabled());
    QVERIFY(app.settingKeys(QStringLiteral("Frames")).filter(QStringLiteral("@")).isEmpty());
}

QTEST_MAIN(FrameWindowTest)
#include "tst_frame_window.moc"
