// The sky picture list: which files of the working folder it holds and in
// what order, loading the chosen picture into the field-of-view window, and
// a picture that cannot be loaded.
#include "app/picture_decoding.h"
#include "support/app_fixture.h"
#include "ui/common/widgets.h"
#include "ui/fov/field_of_view_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>

namespace {

void writePicture(const AppFixture &app, const QString &name, const QColor &colour)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(app.workPath(name), "JPEG")) qFatal("cannot write %s", qPrintable(name));
}

QStringList entries(const QComboBox *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    return names;
}

// The user picks an entry: the list has the focus and the arrow keys move it.
void pickWithKeys(QComboBox *list, int index)
{
    list->setFocus();
    while (list->currentIndex() < index)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index)
        QTest::keyClick(list, Qt::Key_Up);
}

} // namespace

class PictureListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsJpegFilesByNameWithoutRegardToCase();
    void folderWithoutPicturesLeavesListEmpty();
    void savedPositionLoadsItsPicture();
    void pickingLoadsPictureWithoutPass();
    void pictureThatCannotBeLoaded_data();
    void pictureThatCannotBeLoaded();
    void startUpStaysSilentAboutBadPicture();
};

void PictureListTest::listsJpegFilesByNameWithoutRegardToCase()
{
    AppFixture app;
    app.writeStandardCatalogue();
    for (const char *name :
         {"b.JPG", "a.jpeg", "C.jpg", "Zeta.JpEg", "notes.txt", "d.png", "e.jpg.bak", "fjpg"})
        writePicture(app, QString::fromLatin1(name), Qt::gray);
    QDir(app.workPath(QString())).mkdir(QStringLiteral("folder.jpg")); // a folder is no picture
    MainWindow &form = app.start();
    QCOMPARE(entries(form.skyPictureList), (QStringList{"a.jpeg", "b.JPG", "C.jpg", "Zeta.JpEg"}));
    QCOMPARE(form.skyPictureList->currentIndex(), 0); // the first start's saved position
}

void PictureListTest::folderWithoutPicturesLeavesListEmpty()
{
    AppFixture app;
    app.writeStandardCatalogue();
    app.setSetting(QStringLiteral("Image"), QStringLiteral("2"));
    MainWindow &form = app.start();
    QCOMPARE(form.skyPictureList->count(), 0);
    QCOMPARE(form.skyPictureList->currentIndex(), -1);
    form.fieldOfViewWindow()->show();
    QVERIFY(!form.fieldOfViewWindow()->skyPicture->pixmap().isNull()); // the built-in picture
    QVERIFY(app.platform().messages.isEmpty());
}

void PictureListTest::savedPositionLoadsItsPicture()
{
    AppFixture app;
    app.writeStandardCatalogue();
    writePicture(app, QStringLiteral("a.jpg"), Qt::red);
    writePicture(app, QStringLiteral("B.jpg"), Qt::green);
    writePicture(app, QStringLiteral("c.jpg"), Qt::blue);
    app.setSetting(QStringLiteral("Image"), QStringLiteral("1"));
    MainWindow &form = app.start();
    QCOMPARE(form.skyPictureList->currentText(), QStringLiteral("B.jpg"));
    QVERIFY(near(shownColour(form), Qt::green));
    // Decoded ahead on another thread, for the box it is shown in on this screen.
    QCOMPARE(app.platform().pictureSizes(), QList<QSize>{QSize(360, 360) * pictures::displayDensity()});
}

void PictureListTest::pickingLoadsPictureWithoutPass()
{
    AppFixture app;
    app.writeStandardCatalogue();
    writePicture(app, QStringLiteral("a.jpg"), Qt::red);
    writePicture(app, QStringLiteral("b.jpg"), Qt::blue);
    MainWindow &form = app.start();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(near(shownColour(form), Qt::red));

    form.errorLink->setText(QStringLiteral("stale")); // a pass would clear it
    pickWithKeys(form.skyPictureList, 1);
    QVERIFY(near(shownColour(form), Qt::blue));
    QCOMPARE(form.errorLink->text(), QStringLiteral("stale"));
    QVERIFY(app.platform().messages.isEmpty());
}

void PictureListTest::pictureThatCannotBeLoaded_data()
{
    QTest::addColumn<bool>("deleted"); // else the file holds no picture
    QTest::newRow("not a picture") << false;
    QTest::newRow("deleted after start-up") << true;
}

void PictureListTest::pictureThatCannotBeLoaded()
{
    QFETCH(bool, deleted);
    AppFixture app;
    app.writeStandardCatalogue();
    writePicture(app, QStringLiteral("a.jpg"), Qt::red);
    if (deleted)
        writePicture(app, QStringLiteral("bad.jpg"), Qt::blue);
    else
        app.writeFile(QStringLiteral("bad.jpg"), "these bytes are no JPEG");
    MainWindow &form = app.start();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (deleted) QVERIFY(QFile::remove(app.workPath(QStringLiteral("bad.jpg"))));

    pickWithKeys(form.skyPictureList, 1);
    const QStringList messages = app.platform().takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(QDir::toNativeSeparators(app.workPath(QStringLiteral("bad.jpg")))),
             qPrintable(messages.first()));
    // The reason follows on its own line.
    const QStringList lines = messages.first().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 2);
    QVERIFY(!lines.at(1).trimmed().isEmpty());
    QVERIFY(near(shownColour(form), Qt::red)); // the previous picture stays
}

void PictureListTest::startUpStaysSilentAboutBadPicture()
{
    AppFixture app;
    app.writeStandardCatalogue();
    app.writeFile(QStringLiteral("bad.jpg"), "these bytes are no JPEG");
    MainWindow &form = app.start();
    QCOMPARE(form.skyPictureList->currentText(), QStringLiteral("bad.jpg"));
    QVERIFY(app.platform().messages.isEmpty());
    form.fieldOfViewWindow()->show();
    QCOMPARE(form.fieldOfViewWindow()->skyPicture->pixmap().toImage(),
             QPixmap::fromImage(pictures::bundled(QStringLiteral(":/pictures/builtin_sky.jpg"),
                                                  form.fieldOfViewWindow()->skyPicture->size()))
                 .toImage());
}

QTEST_MAIN(PictureListTest)
#include "tst_picture_list.moc"
