// The field-of-view window as the user sees it: the overlay laid out by every
// calculation pass, the menu items, closing and re-opening the window,
// minimising the main window, the focus hand-back, and the measurement box
// drawn with the mouse.
#include "app/picture_decoding.h"
#include "support/app_fixture.h"
#include "support/equipment_inputs.h"
#include "ui/common/screen_keeper.h"
#include "ui/common/twips.h"
#include "ui/common/widgets.h"
#include "ui/fov/field_of_view_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <algorithm>

using equipment_inputs::showField;
Q_DECLARE_METATYPE(equipment_inputs::Figures)

namespace {

constexpr double scaleBarStartX = 240;

// Where the window stands when the menu item shows it: just right of the main window.
QPoint besideMainWindow(const MainWindow &form)
{
    return twips::point(twips::fromPixels(form.x()) + form.widthTwips() + 50, twips::fromPixels(form.y()));
}

// Beside the main window as far as the screen lets it be: a window shown past
// the screen's edge is moved back inside.
QPoint besideOnScreen(const MainWindow &form, const QWidget *fov)
{
    return screen_keeper::frameWithin(QGuiApplication::primaryScreen()->availableGeometry(),
                                      QRect(besideMainWindow(form), fov->frameGeometry().size()))
        .topLeft();
}

// A started program whose main window is on screen, with its field-of-view window beside it.
MainWindow &startShown(AppFixture &app)
{
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) qWarning("main window not exposed");
    return form;
}

void pressOn(FieldOfViewWindow *fov, QPoint windowPoint)
{
    QTest::mousePress(fov->windowHandle(), Qt::LeftButton, {}, windowPoint);
}
void releaseOn(FieldOfViewWindow *fov, QPoint windowPoint)
{
    QTest::mouseRelease(fov->windowHandle(), Qt::LeftButton, {}, windowPoint);
}

// A drag on the window, the points given relative to the picture's top-left corner in pixels.
void dragOnPicture(FieldOfViewWindow *fov, QPoint from, QPoint to)
{
    pressOn(fov, fov->skyPicture->pos() + from);
    releaseOn(fov, fov->skyPicture->pos() + to);
}

QRect boxBetween(QPoint a, QPoint b)
{
    return QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()),
                 std::abs(a.y() - b.y()));
}

} // namespace

class FovWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void overlayFollowsTheField_data();
    void overlayFollowsTheField();
    void recentringCentresTheField();
    void rotateItemSwapsTheRectangle();
    void enlargeItemWaitsForTheNextPass();
    void enlargedWindowStaysWithinTheScreen_data();
    void enlargedWindowStaysWithinTheScreen();
    void measurementBoxFromMouseDrags_data();
    void measurementBoxFromMouseDrags();
    void measurementNeedsMoreThan100TwipsAcross();
    void showItemHidesAndShowsBesideMainWindow();
    void showItemBringsBackMinimisedWindow();
    void closedWindowComesBackFresh();
    void minimisingMainWindowHidesIt();
    void pointerOverMainWindowTakesFocusBack();
};

void FovWindowTest::overlayFollowsTheField_data()
{
    QTest::addColumn<double>("fieldWidth"); // arc-minutes
    QTest::addColumn<double>("fieldHeight");
    QTest::addColumn<bool>("enlarge");
    QTest::addColumn<bool>("rotate");
    // Twips; a window height below the main window's height - 1000 is raised to it.
    QTest::addColumn<QSizeF>("window");
    QTest::addColumn<QRectF>("picture");
    QTest::addColumn<QSizeF>("rectangle");
    QTest::addColumn<double>("barLength");
    QTest::addColumn<bool>("noticeShown");
    QTest::addColumn<QString>("notice");

    QTest::newRow("fits: 30 x 20") << 30.0 << 20.0 << false << false << QSizeF(5500, 0)
                                   << QRectF(0, 0, 5400, 5400) << QSizeF(2700, 1800) << 900.0 << false << "";
    QTest::newRow("shrunk: 120 x 80")
        << 120.0 << 80.0 << false << false << QSizeF(5500, 0) << QRectF(1485, 1485, 2430, 2430)
        << QSizeF(4860, 3240) << 405.0 << true << "Image shrunk to 45% to show FOV.";
    QTest::newRow("enlarged: 120 x 80")
        << 120.0 << 80.0 << true << false << QSizeF(11200, 8000) << QRectF(2800, 1000, 5400, 5400)
        << QSizeF(10800, 7200) << 900.0 << false << "earlier notice";
    QTest::newRow("rotated: 30 x 20")
        << 30.0 << 20.0 << false << true << QSizeF(5500, 0) << QRectF(0, 0, 5400, 5400) << QSizeF(1800, 2700)
        << 900.0 << false << "";
    QTest::newRow("rotated and enlarged: 120 x 80")
        << 120.0 << 80.0 << true << true << QSizeF(7600, 11600) << QRectF(1000, 2800, 5400, 5400)
        << QSizeF(7200, 10800) << 900.0 << false << "earlier notice";
    QTest::newRow("enlarged, tall: picture left stays negative")
        << 40.0 << 150.0 << true << false << QSizeF(13900, 4400) << QRectF(-800, 4150, 5400, 5400)
        << QSizeF(3600, 13500) << 900.0 << false << "earlier notice";
}

void FovWindowTest::overlayFollowsTheField()
{
    QFETCH(double, fieldWidth);
    QFETCH(double, fieldHeight);
    QFETCH(bool, enlarge);
    QFETCH(bool, rotate);
    QFETCH(QSizeF, window);
    QFETCH(QRectF, picture);
    QFETCH(QSizeF, rectangle);
    QFETCH(double, barLength);
    QFETCH(bool, noticeShown);
    QFETCH(QString, notice);

    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    form.recenterAction->setChecked(false);
    form.enlargeAction->setChecked(enlarge);
    form.rotateAction->setChecked(rotate);
    FieldOfViewWindow *fov = form.fieldOfViewWindow();
    const QPoint rectanglePlace = fov->fieldOutline->pos();
    fov->shrinkNotice->setText(QStringLiteral("earlier notice")); // enlarging keeps it, hidden
    showField(form, fieldWidth, fieldHeight);

    QVERIFY(fov->isHidden()); // laid out, never shown by the layout
    const double height = std::max(window.height(), form.heightTwips() - 1000);
    // The laid-out area; the window is as large unless the screen is smaller.
    QCOMPARE(fov->fieldArea->size(), twips::size(window.width(), height));
    const QSize available = fov->screen()->availableGeometry().size();
    QVERIFY(fov->width() <= available.width() && fov->height() <= available.height());
    if (fov->fieldArea->width() <= available.width() && fov->fieldArea->height() <= available.height())
        QCOMPARE(fov->size(), fov->fieldArea->size());
    QCOMPARE(fov->skyPicture->geometry(),
             twips::rect(picture.x(), picture.y(), picture.width(), picture.height()));
    // The rectangle takes its size; without re-centring it keeps its place.
    QCOMPARE(fov->fieldOutline->pos(), rectanglePlace);
    QCOMPARE(fov->fieldOutline->size(), twips::size(rectangle.width(), rectangle.height()));
    QCOMPARE(!fov->shrinkNotice->isHidden(), noticeShown);
    QCOMPARE(fov->shrinkNotice->text(), notice);

    const double barY = height - 850;
    const double barEnd = scaleBarStartX + barLength;
    QCOMPARE(fov->scaleBar->geometry(),
             QRect(twips::point(scaleBarStartX, barY), QSize(twips::toPixels(barLength), 1)));
    QCOMPARE(fov->scaleBarEnd->geometry(),
             QRect(twips::point(barEnd, barY - 60), QSize(1, twips::toPixels(120))));
    QCOMPARE(fov->scaleBarStart->geometry(),
             QRect(twips::point(scaleBarStartX, barY - 60), QSize(1, twips::toPixels(120))));
    QCOMPARE(fov->scaleCaption->pos(), twips::point(barEnd + 100, barY - 100));
    // Second axis first, whatever the rotation.
    QCOMPARE(fov->scaleCaption->text(),
             QStringLiteral("10 arcmin - FOV: %1min x %2min").arg(fieldHeight).arg(fieldWidth));
    QVERIFY(fov->scaleCaption->width() >= fov->scaleCaption->sizeHint().width());
}

void FovWindowTest::recentringCentresTheField()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    QVERIFY(form.recenterAction->isChecked()); // the first start's choice
    FieldOfViewWindow *fov = form.fieldOfViewWindow();

    showField(form, 30, 20);
    QCOMPARE(fov->fieldOutline->geometry(), twips::rect(1350, 1800, 2700, 1800));
    showField(form, 120, 80); // centred on the shrunk picture at 1485, 1485
    QCOMPARE(fov->fieldOutline->geometry(), twips::rect(270, 1080, 4860, 3240));

    form.recenterAction->trigger(); // off: the rectangle stays where it is
    QVERIFY(!form.recenterAction->isChecked());
    showField(form, 30, 20);
    QCOMPARE(fov->fieldOutline->geometry(), twips::rect(270, 1080, 2700, 1800));

    form.recenterAction->trigger(); // on again: the item's own pass centres it
    QVERIFY(form.recenterAction->isChecked());
    QCOMPARE(fov->fieldOutline->geometry(), twips::rect(1350, 1800, 2700, 1800));
}

void FovWindowTest::rotateItemSwapsTheRectangle()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    showField(form, 30, 20);
    FieldOfViewWindow *fov = form.fieldOfViewWindow();
    const QString caption = fov->scaleCaption->text();

    form.rotateAction->trigger();
    QVERIFY(form.rotateAction->isChecked());
    QCOMPARE(fov->fieldOutline->geometry(), twips::rect(1800, 1350, 1800, 2700));
    QCOMPARE(fov->scaleCaption->text(), caption);

    form.rotateAction->trigger();
    QVERIFY(!form.rotateAction->isChecked());
    QCOMPARE(fov->fieldOutline->geometry(), twips::rect(1350, 1800, 2700, 1800));
}

void FovWindowTest::enlargeItemWaitsForTheNextPass()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    showField(form, 120, 80);
    FieldOfViewWindow *fov = form.fieldOfViewWindow();
    const QSize shrunkWindow = fov->size();

    form.errorLink->setText(QStringLiteral("stale"));
    form.enlargeAction->trigger();
    QVERIFY(form.enlargeAction->isChecked());
    QCOMPARE(form.errorLink->text(), QStringLiteral("stale")); // no pass ran
    QCOMPARE(fov->size(), shrunkWindow);
    QVERIFY(!fov->shrinkNotice->isHidden());

    form.runCalculation();
    QCOMPARE(fov->width(), twips::toPixels(11200));
    QCOMPARE(fov->skyPicture->size(), twips::size(5400, 5400));
    // Hidden, but the notice keeps its caption until a field fits again.
    QVERIFY(fov->shrinkNotice->isHidden());
    QCOMPARE(fov->shrinkNotice->text(), QStringLiteral("Image shrunk to 45% to show FOV."));

    showField(form, 30, 20);
    QCOMPARE(fov->skyPicture->geometry(), twips::rect(0, 0, 5400, 5400));
    QCOMPARE(fov->shrinkNotice->text(), QString());
    QVERIFY(fov->shrinkNotice->isHidden());
}

// However large the enlarged field, the window stays within the screen's
// available area; the field keeps its true scale in a scrolled area.
void FovWindowTest::enlargedWindowStaysWithinTheScreen_data()
{
    QTest::addColumn<equipment_inputs::Figures>("figures");
    equipment_inputs::Figures extreme;
    extreme.aperture = QStringLiteral("1");
    extreme.focalRatio = QStringLiteral("1");
    extreme.pixelWidth = extreme.pixelHeight = QStringLiteral("40");
    extreme.arrayWidth = extreme.arrayHeight = QStringLiteral("9999");
    QTest::newRow("aperture 1, f/1, 40 um pixels, 9999 x 9999") << extreme;
    equipment_inputs::Figures lens;
    lens.aperture = QStringLiteral("14");
    lens.focalRatio = QStringLiteral("1");
    lens.pixelWidth = lens.pixelHeight = QStringLiteral("6");
    lens.arrayWidth = QStringLiteral("6000");
    lens.arrayHeight = QStringLiteral("4000");
    QTest::newRow("14 mm lens on a full-frame chip") << lens;
    equipment_inputs::Figures justOver;
    justOver.arrayWidth = QString::number(60 * 120);
    justOver.arrayHeight = QString::number(60 * 80);
    QTest::newRow("120 x 80 arc-minutes") << justOver;
}

void FovWindowTest::enlargedWindowStaysWithinTheScreen()
{
    QFETCH(equipment_inputs::Figures, figures);
    AppFixture app;
    MainWindow &form = startShown(app);
    form.enlargeAction->setChecked(true);
    FieldOfViewWindow *fov = form.fieldOfViewWindow();
    equipment_inputs::enter(form, figures);
    const QSize available = fov->screen()->availableGeometry().size();
    QVERIFY2(fov->width() <= available.width() && fov->height() <= available.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(fov->width()).arg(fov->height())));
    QVERIFY(fov->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(fov));
    // Held to the screen's size, within its edges too, wherever it was placed:
    // the scroll bars stay within reach.
    const bool held =
        fov->fieldArea->width() > available.width() || fov->fieldArea->height() > available.height();
    QVERIFY2(!held || fov->screen()->availableGeometry().contains(fov->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3 x %4")
                            .arg(fov->frameGeometry().x())
                            .arg(fov->frameGeometry().y())
                            .arg(fov->frameGeometry().width())
                            .arg(fov->frameGeometry().height())));

    // The laid-out area keeps the true scale: the picture at its natural 5400
    // twips, the rectangle as large as the field.
    QCOMPARE(fov->skyPicture->size(), twips::size(5400, 5400));
    QVERIFY(fov->fieldArea->width() >= fov->fieldOutline->width());
    // Every part can be scrolled into view: the far corner of the field
    // rectangle and the scale bar's caption at the bottom.
    for (QWidget *part :
         {static_cast<QWidget *>(fov->scaleCaption), static_cast<QWidget *>(fov->skyPicture)}) {
        fov->fieldScroller->ensureWidgetVisible(part, 0, 0);
        const QRect shown(part->mapTo(fov->fieldScroller->viewport(), QPoint(0, 0)), QSize(1, 1));
        QVERIFY2(fov->fieldScroller->viewport()->rect().contains(shown), part->objectName().toLatin1());
    }
    const QScrollBar *across = fov->fieldScroller->horizontalScrollBar();
    const QScrollBar *down = fov->fieldScroller->verticalScrollBar();
    QTRY_COMPARE(across->maximum(),
                 std::max(0, fov->fieldArea->width() - fov->fieldScroller->viewport()->width()));
    QTRY_COMPARE(down->maximum(),
                 std::max(0, fov->fieldArea->height() - fov->fieldScroller->viewport()->height()));
    // Smaller again: no scrolling needed, the window as large as its area.
    form.enlargeAction->setChecked(false);
    equipment_inputs::showField(form, 30, 20);
    QTRY_COMPARE(fov->size(), fov->fieldArea->size());
    QTRY_COMPARE(across->maximum(), 0);
    QTRY_COMPARE(down->maximum(), 0);
}

void FovWindowTest::measurementBoxFromMouseDrags_data()
{
    // Points in pixels relative to the picture; the field rectangle is centred on
    // it. Natural size: a field of 30 x 10, its rectangle at 90..270 x 150..210;
    // shrunk to 45 %: 120 x 10, its rectangle across the picture at 67..95 down.
    // Before each drag a box is drawn near the picture's bottom left corner.
    QTest::addColumn<bool>("shrunk");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("reachesPicture"); // false: a control above the picture takes the press
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("caption");

    QTest::newRow("down and right") << false << QPoint(20, 40) << QPoint(200, 100) << true << true
                                    << "FOV: 10 x 30min.";
    QTest::newRow("up and left: the same box")
        << false << QPoint(200, 100) << QPoint(20, 40) << true << true << "FOV: 10 x 30min.";
    QTest::newRow("down and left: the same box")
        << false << QPoint(200, 40) << QPoint(20, 100) << true << true << "FOV: 10 x 30min.";
    QTest::newRow("45% picture: 1215 twips are 30 arc-minutes")
        << true << QPoint(10, 10) << QPoint(91, 50) << true << true << "FOV: 14.8 x 30min.";
    QTest::newRow("release beyond the picture counts")
        << true << QPoint(100, 10) << QPoint(200, 50) << true << true << "FOV: 14.8 x 37min.";
    QTest::newRow("plain click hides the box")
        << false << QPoint(50, 40) << QPoint(50, 40) << true << false << "";
    QTest::newRow("90 twips across hides it, however tall")
        << false << QPoint(20, 20) << QPoint(26, 240) << true << false << "";
    QTest::newRow("105 twips across shows it")
        << false << QPoint(20, 20) << QPoint(27, 240) << true << true << "FOV: 36.7 x 1.2min.";
    QTest::newRow("press on the field rectangle starts nothing")
        << false << QPoint(180, 180) << QPoint(200, 100) << false << true << "FOV: 5 x 11.7min.";
    QTest::newRow("press on the measurement box starts nothing")
        << false << QPoint(40, 335) << QPoint(200, 100) << false << true << "FOV: 5 x 11.7min.";
}

void FovWindowTest::measurementBoxFromMouseDrags()
{
    QFETCH(bool, shrunk);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(bool, reachesPicture);
    QFETCH(bool, shown);
    QFETCH(QString, caption);

    AppFixture app;
    MainWindow &form = startShown(app);
    QVERIFY(form.recenterAction->isChecked());
    showField(form, shrunk ? 120 : 30, 10);
    FieldOfViewWindow *fov = form.fieldOfViewWindow();
    QVERIFY(QTest::qWaitForWindowExposed(fov));

    const int side = fov->skyPicture->width();
    const QPoint firstPress(10, side - 40), firstRelease(80, side - 10);
    dragOnPicture(fov, firstPress, firstRelease);
    QVERIFY(fov->measurementBox->isVisible());

    dragOnPicture(fov, press, release);
    const QRect box = reachesPicture ? boxBetween(press, release) : boxBetween(firstPress, firstRelease);
    // The stored points are put in order: the press is the top-left corner.
    QCOMPARE(fov->pressX, float(twips::fromPixels(box.left())));
    QCOMPARE(fov->pressY, float(twips::fromPixels(box.top())));
    QCOMPARE(fov->releaseX, float(twips::fromPixels(box.left() + box.width())));
    QCOMPARE(fov->releaseY, float(twips::fromPixels(box.top() + box.height())));
    QCOMPARE(fov->measurementBox->isVisible(), shown);
    if (shown) {
        QCOMPARE(fov->measurementBox->geometry(), box.translated(fov->skyPicture->pos()));
        QCOMPARE(fov->measurementBox->text(), caption);
    }
}

void FovWindowTest::measurementNeedsMoreThan100TwipsAcross()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    showField(form, 30, 20);
    FieldOfViewWindow *fov = form.fieldOfViewWindow();

    fov->onPicturePressed(300, 300);
    fov->onPictureReleased(400, 3000);
    QVERIFY(fov->measurementBox->isHidden());

    fov->onPicturePressed(300, 300);
    fov->onPictureReleased(401, 300); // a box of no height is shown
    QVERIFY(!fov->measurementBox->isHidden());
    QCOMPARE(fov->measurementBox->text(), QStringLiteral("FOV: 0 x 1.1min."));
}

void FovWindowTest::showItemHidesAndShowsBesideMainWindow()
{
    AppFixture app;
    MainWindow &form = startShown(app);
    FieldOfViewWindow *fov = form.fieldOfViewWindow();
    QVERIFY(fov->isVisible()); // shown with the main window

    form.errorLink->setText(QStringLiteral("stale"));
    form.showFieldOfViewAction->trigger();
    QVERIFY(fov->isHidden());
    QVERIFY(!form.showFieldOfViewAction->isChecked());
    QVERIFY(!form.skyPictureList->isEnabled());
    QCOMPARE(form.errorLink->text(), QString()); // the pass ran

    form.move(twips::point(600, 900));
    form.errorLink->setText(QStringLiteral("stale"));
    form.showFieldOfViewAction->trigger();
    QVERIFY(fov->isVisible());
    QVERIFY(form.showFieldOfViewAction->isChecked());
    QVERIFY(form.skyPictureList->isEnabled());
    QCOMPARE(fov->pos(), besideOnScreen(form, fov));
    QCOMPARE(form.errorLink->text(), QString());
}

void FovWindowTest::showItemBringsBackMinimisedWindow()
{
    AppFixture app;
    MainWindow &form = startShown(app);
    FieldOfViewWindow *fov = form.fieldOfViewWindow();
    fov->setWindowState(Qt::WindowMinimized);
    QVERIFY(form.showFieldOfViewAction->isChecked());

    form.showFieldOfViewAction->trigger(); // not a hide: it comes back
    QVERIFY(fov->isVisible());
    QCOMPARE(fov->windowState(), Qt::WindowNoState);
    QVERIFY(form.showFieldOfViewAction->isChecked());
    QVERIFY(form.skyPictureList->isEnabled());
    QCOMPARE(fov->pos(), besideMainWindow(form));
}

void FovWindowTest::closedWindowComesBackFresh()
{
    AppFixture app;
    QImage red(60, 60, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(app.workPath(QStringLiteral("red.jpg"))));
    MainWindow &form = startShown(app);
    showField(form, 30, 20); // centred, away from its first place
    QPointer<FieldOfViewWindow> fov = form.fieldOfViewWindow();
    QCOMPARE(fov->skyPicture->pixmap().toImage().pixelColor(30, 30).red() > 200, true);
    fov->onPicturePressed(300, 300);
    fov->onPictureReleased(3000, 900);
    QVERIFY(fov->measurementBox->isVisible());

    fov->close(); // the close box
    QVERIFY(!form.showFieldOfViewAction->isChecked());
    QVERIFY(!form.skyPictureList->isEnabled());
    QCOMPARE(form.skyPictureList->currentText(), QStringLiteral("red.jpg"));
    QVERIFY(!form.hasFieldOfViewWindow());
    QTRY_VERIFY(fov.isNull()); // discarded

    // The next pass makes it afresh, hidden, with its first contents.
    form.recenterAction->setChecked(false);
    form.runCalculation();
    QVERIFY(form.hasFieldOfViewWindow());
    FieldOfViewWindow *fresh = form.fieldOfViewWindow();
    QVERIFY(fresh->isHidden());
    QCOMPARE(fresh->fieldOutline->pos(), twips::point(0, 30));
    QCOMPARE(fresh->fieldOutline->size(), twips::size(2700, 1800)); // laid out by that pass
    QVERIFY(fresh->measurementBox->isHidden());

    form.showFieldOfViewAction->trigger();
    QVERIFY(fresh->isVisible());
    QCOMPARE(fresh->skyPicture->pixmap().toImage(),
             QPixmap::fromImage(
                 pictures::bundled(QStringLiteral(":/pictures/builtin_sky.jpg"), fresh->skyPicture->size()))
                 .toImage());
    QVERIFY(form.showFieldOfViewAction->isChecked());
    QVERIFY(form.skyPictureList->isEnabled());
    QCOMPARE(fresh->pos(), besideOnScreen(form, fresh));
}

void FovWindowTest::minimisingMainWindowHidesIt()
{
    AppFixture app;
    MainWindow &form = startShown(app);
    FieldOfViewWindow *fov = form.fieldOfViewWindow();
    QVERIFY(fov->isVisible());

    form.setWindowState(Qt::WindowMinimized);
    QVERIFY(fov->isHidden());
    QVERIFY(form.showFieldOfViewAction->isChecked()); // the item is not changed
    form.setWindowState(Qt::WindowNoState);
    QVERIFY(fov->isVisible());

    form.showFieldOfViewAction->trigger(); // hidden by the user: restoring keeps it hidden
    form.setWindowState(Qt::WindowMinimized);
    form.setWindowState(Qt::WindowNoState);
    QVERIFY(fov->isHidden());
    QVERIFY(!form.showFieldOfViewAction->isChecked());
}

void FovWindowTest::pointerOverMainWindowTakesFocusBack()
{
    AppFixture app;
    MainWindow &form = startShown(app);
    FieldOfViewWindow *fov = form.fieldOfViewWindow();
    QVERIFY(QTest::qWaitForWindowExposed(fov));

    // A spot of the main window's own surface, and one on a control.
    QWidget *client = form.centralWidget();
    QPoint bare(-1, -1);
    for (int y = 0; y < client->height() && bare.x() < 0; y += 5)
        for (int x = 0; x < client->width() && bare.x() < 0; x += 5)
            if (!client->childAt(x, y)) bare = QPoint(x, y);
    QVERIFY(bare.x() >= 0);

    fov->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), fov);
    QTest::mouseMove(form.windowHandle(), form.apertureBox->mapTo(&form, QPoint(5, 5)));
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), fov); // over a control nothing changes

    QTest::mouseMove(form.windowHandle(), client->mapTo(&form, bare));
    QTRY_COMPARE(QApplication::activeWindow(), &form);
}

QTEST_MAIN(FovWindowTest)
#include "tst_fov_window.moc"
