// The chip drawn against a frame of 35 mm film on the main window: its size
// at the frame picture's scale, its caption, and what a failed pass leaves.
#include "optics/failure.h"
#include "support/app_fixture.h"
#include "support/equipment_inputs.h"
#include "ui/common/twips.h"
#include "ui/common/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

void enterChip(MainWindow &form, const QString &pixel, const QString &arrayWidth, const QString &arrayHeight)
{
    equipment_inputs::Figures figures;
    figures.pixelWidth = figures.pixelHeight = pixel;
    figures.arrayWidth = arrayWidth;
    figures.arrayHeight = arrayHeight;
    equipment_inputs::enter(form, figures);
}

} // namespace

class FilmDiagramWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chipAtTheFrameScale_data();
    void chipAtTheFrameScale();
    void failedPassKeepsTheRectangle();
};

void FilmDiagramWindowTest::chipAtTheFrameScale_data()
{
    QTest::addColumn<QString>("pixel"); // microns, square
    QTest::addColumn<QString>("arrayWidth");
    QTest::addColumn<QString>("arrayHeight");
    QTest::addColumn<QSizeF>("frame");     // the frame picture, twips
    QTest::addColumn<QSizeF>("rectangle"); // twips
    QTest::addColumn<QString>("caption");

    const QSizeF design(2400, 1605);
    QTest::newRow("1530 x 1020 at 9 microns") << "9"
                                              << "1530"
                                              << "1020" << design << QSizeF(972, 650.2) << "9.2mm x 13.8mm";
    QTest::newRow("1024 x 1024 at 9 microns: no caption") << "9"
                                                          << "1024"
                                                          << "1024" << design << QSizeF(650.5, 652.8) << "";
    QTest::newRow("exactly 10 mm across: no caption") << "10"
                                                      << "1000"
                                                      << "1000" << design << QSizeF(705.9, 708.3) << "";
    QTest::newRow("just over 10 mm across") << "10"
                                            << "1001"
                                            << "1000" << design << QSizeF(706.6, 708.3) << "10mm x 10mm";
    QTest::newRow("frame picture twice the size")
        << "9"
        << "1530"
        << "1020" << QSizeF(4800, 3210) << QSizeF(1944, 1300.4) << "9.2mm x 13.8mm";
    QTest::newRow("larger than the frame, not clipped")
        << "9"
        << "5000"
        << "3000" << design << QSizeF(3176.5, 1912.4) << "27mm x 45mm";
}

void FilmDiagramWindowTest::chipAtTheFrameScale()
{
    QFETCH(QString, pixel);
    QFETCH(QString, arrayWidth);
    QFETCH(QString, arrayHeight);
    QFETCH(QSizeF, frame);
    QFETCH(QSizeF, rectangle);
    QFETCH(QString, caption);

    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    form.filmFramePicture->resize(twips::size(frame.width(), frame.height()));
    enterChip(form, pixel, arrayWidth, arrayHeight);

    QCOMPARE(form.chipOutline->size(), twips::size(rectangle.width(), rectangle.height()));
    QCOMPARE(form.chipOutline->pos(), twips::point(3945, 4095)); // grows from the frame's corner
    QCOMPARE(form.chipOutline->text(), caption);
}

void FilmDiagramWindowTest::failedPassKeepsTheRectangle()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    enterChip(form, QStringLiteral("9"), QStringLiteral("1530"), QStringLiteral("1020"));
    const QSize drawn = form.chipOutline->size();

    QVERIFY_THROWS_EXCEPTION(optics::Failure, enterChip(form, QStringLiteral("9"), QStringLiteral("wide"),
                                                        QStringLiteral("1024")));
    QCOMPARE(form.chipOutline->size(), drawn);
    QCOMPARE(form.chipOutline->text(), QStringLiteral("9.2mm x 13.8mm"));
}

QTEST_MAIN(FilmDiagramWindowTest)
#include "tst_film_diagram_window.moc"
