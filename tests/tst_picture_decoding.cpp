// Pictures are decoded no larger than needed, yet never smaller than the box
// that shows them.
#include "app/picture_decoding.h"
#include "ui/common/resources_init.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

class PictureDecodingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initVistrelResources(); }
    void decodeSize_data();
    void decodeSize();
    void jpegDecodedAtReducedScale();
    void bundledDrawingsFillTheirBoxes();
    void readyToShowPictures_data();
    void readyToShowPictures();
};

void PictureDecodingTest::decodeSize_data()
{
    QTest::addColumn<QSize>("full");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<bool>("jpeg");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("jpeg 1200 into 360: three eighths")
        << QSize(1200, 1200) << QSize(360, 360) << true << QSize(450, 450);
    QTest::newRow("jpeg 720 into 360: exactly half")
        << QSize(720, 720) << QSize(360, 360) << true << QSize(360, 360);
    QTest::newRow("jpeg sides rounded up") << QSize(1001, 999) << QSize(120, 120) << true << QSize(126, 125);
    QTest::newRow("jpeg wide picture: both sides must cover")
        << QSize(4000, 1000) << QSize(360, 360) << true << QSize(1500, 375);
    QTest::newRow("jpeg barely larger: full size")
        << QSize(370, 370) << QSize(360, 360) << true << QSize(370, 370);
    QTest::newRow("smaller than the box: full size")
        << QSize(200, 100) << QSize(360, 360) << true << QSize(200, 100);
    QTest::newRow("png reduced to the box")
        << QSize(1200, 1200) << QSize(360, 360) << false << QSize(360, 360);
    QTest::newRow("png tall: both sides cover")
        << QSize(600, 2400) << QSize(360, 360) << false << QSize(360, 1440);
    QTest::newRow("png one side small: never enlarged")
        << QSize(1000, 200) << QSize(360, 360) << false << QSize(1000, 200);
    QTest::newRow("unknown size") << QSize() << QSize(360, 360) << true << QSize();
    QTest::newRow("empty box") << QSize(1200, 1200) << QSize() << true << QSize(1200, 1200);
}

void PictureDecodingTest::decodeSize()
{
    QFETCH(QSize, full);
    QFETCH(QSize, shown);
    QFETCH(bool, jpeg);
    QFETCH(QSize, expected);
    QCOMPARE(pictures::decodeSize(full, shown, jpeg), expected);
}

void PictureDecodingTest::jpegDecodedAtReducedScale()
{
    QImage source(1200, 800, QImage::Format_RGB32);
    source.fill(QColor(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(source.save(&buffer, "JPG"));
    buffer.close();

    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = pictures::read(reader, QSize(300, 200), 1.0);
    QCOMPARE(image.size(), QSize(300, 200));
    QVERIFY(qAbs(image.pixelColor(150, 100).red() - 200) < 8); // still the picture, not a blank

    // On a screen of twice the density, decoded for twice the pixels: the
    // density given, whatever screen the thread's application object knows.
    buffer.seek(0);
    QImageReader sharper(&buffer);
    QCOMPARE(pictures::read(sharper, QSize(300, 200), 2.0).size(), QSize(600, 400));
}

void PictureDecodingTest::bundledDrawingsFillTheirBoxes()
{
    // The plain drawings are made for the box sizes the windows show them in.
    for (const QString &name :
         {QStringLiteral("filmstrip.png"), QStringLiteral("filmframe.png"), QStringLiteral("linkmark.png"),
          QStringLiteral("logo.png"), QStringLiteral("splash.jpg")}) {
        const QImage image = pictures::bundled(QStringLiteral(":/pictures/") + name, QSize(1, 1));
        QVERIFY2(!image.isNull(), qPrintable(name));
    }
    QCOMPARE(pictures::bundled(QStringLiteral(":/pictures/filmstrip.png"), QSize(165, 144)).size(),
             QSize(165, 144));
    QCOMPARE(pictures::bundled(QStringLiteral(":/pictures/splash.jpg"), QSize(360, 360)).size(),
             QSize(360, 360));
    QCOMPARE(pictures::bundled(QStringLiteral(":/pictures/builtin_sky.jpg"), QSize(360, 360)).size(),
             QSize(360, 360));
    QVERIFY(pictures::bundled(QStringLiteral(":/pictures/missing.png"), QSize(10, 10)).isNull());
}

void PictureDecodingTest::readyToShowPictures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("expected");
    auto raw = [](quint32 width, quint32 height, qsizetype pixelBytes) {
        QByteArray bytes("VRAW");
        char number[4];
        qToLittleEndian<quint32>(width, number);
        bytes.append(number, 4);
        qToLittleEndian<quint32>(height, number);
        bytes.append(number, 4);
        return bytes + QByteArray(pixelBytes, char(0x7f));
    };
    QTest::newRow("two by three") << raw(2, 3, 24) << QSize(2, 3);
    QTest::newRow("rows cut short") << raw(2, 3, 23) << QSize();
    QTest::newRow("extra bytes") << raw(2, 3, 25) << QSize();
    QTest::newRow("no pixels") << raw(0, 3, 0) << QSize();
    QTest::newRow("absurd size") << raw(0xFFFFFFFF, 0xFFFFFFFF, 16) << QSize();
    QTest::newRow("header cut short") << QByteArray("VRAW\x02") << QSize();
    QTest::newRow("not the format") << QByteArray("\x89PNG\r\n\x1a\n....") << QSize();
}

void PictureDecodingTest::readyToShowPictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, expected);
    const QImage image = pictures::readRaw(bytes);
    QCOMPARE(image.size(), expected.isValid() ? expected : QSize(0, 0));
    if (!image.isNull()) QCOMPARE(image.pixel(1, 2), qRgba(0x7f, 0x7f, 0x7f, 0x7f));
}

QTEST_MAIN(PictureDecodingTest)
#include "tst_picture_decoding.moc"
