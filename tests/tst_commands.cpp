// The main window's remaining commands: "Save" stores the image scale for
// Tracelyn, the title line and the error line open the program's address, F1
// opens the help page, and the Barlow reset option toggles its tick.
#include "support/app_fixture.h"
#include "support/main_window_input.h"
#include "ui/main/help_link.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class CommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void saveStoresTheShownScale_data();
    void saveStoresTheShownScale();
    void saveStoresTheLatestResult();
    void linkOpensOnlyWebPagesAndTheHelpPage_data();
    void linkOpensOnlyWebPagesAndTheHelpPage();
    void linkFailuresAreReported();
    void linkAddressChoice();
    void bothLabelsOpenTheProgramAddress();
    void f1OpensTheLocalHelpPage();
    void resetBarlowToggles();
};

void CommandsTest::saveStoresTheShownScale_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("stored"); // null: nothing stored
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);

    QTest::newRow("point separator") << "1.85 arcsec/pix" << english << "1.85";
    QTest::newRow("comma separator") << "1,85 arcsec/pix" << german << "1,85";
    QTest::newRow("blanks around the caption") << "  0.93 arcsec/pix  " << english << "0.93";
    QTest::newRow("whole number") << "2 arcsec/pix" << english << "2";
    QTest::newRow("design caption without a blank") << "Label18" << english << QString();
    QTest::newRow("no number before the blank") << "n/a arcsec/pix" << english << QString();
    QTest::newRow("empty caption") << "" << english << QString();
}

void CommandsTest::saveStoresTheShownScale()
{
    QFETCH(QString, caption);
    QFETCH(QLocale, locale);
    QFETCH(QString, stored);
    QLocale::setDefault(locale);
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    form.imageScaleResult->setText(caption);
    app.platform().takeMessages();

    form.saveScaleButton->click();
    QCOMPARE(app.hasSetting(QStringLiteral("scale")), !stored.isNull());
    if (!stored.isNull()) QCOMPARE(app.setting(QStringLiteral("scale")), stored);
    QVERIFY(app.platform().messages.isEmpty());
    QCOMPARE(form.imageScaleResult->text(), caption);
}

void CommandsTest::saveStoresTheLatestResult()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    const QString first = form.imageScaleResult->text();
    QVERIFY2(first.endsWith(QStringLiteral(" arcsec/pix")), qPrintable(first));
    form.saveScaleButton->click();
    QCOMPARE(app.setting(QStringLiteral("scale")), first.section(u' ', 0, 0));

    // A longer focal length gives a finer scale; Save stores the one now shown.
    AppFixture::type(form.barlowBox, QStringLiteral("2"));
    const QString second = form.imageScaleResult->text();
    QVERIFY(second != first);
    form.saveScaleButton->click();
    QCOMPARE(app.setting(QStringLiteral("scale")), second.section(u' ', 0, 0));
}

void CommandsTest::linkOpensOnlyWebPagesAndTheHelpPage_data()
{
    QTest::addColumn<QString>("address"); // "<page>" stands for the help page's own folder
    QTest::addColumn<bool>("opened");

    QTest::newRow("https page") << "https://example.org/vistrel/" << true;
    QTest::newRow("http page") << "http://example.org/" << true;
    QTest::newRow("the help page") << "file://<page>/index.html" << true;
    QTest::newRow("the help page at a section") << "file://<page>/index.html#image-scale" << true;
    QTest::newRow("ftp") << "ftp://example.org/file" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("mail") << "mailto:someone@example.org" << false;
    QTest::newRow("another local file") << "file:///etc/passwd" << false;
    QTest::newRow("another file beside the help page") << "file://<page>/other.html" << false;
    QTest::newRow("a path climbing out of the help folder") << "file://<page>/../../secret.html" << false;
    QTest::newRow("web address without a host") << "https:///index.html" << false;
    QTest::newRow("a bare path") << "/etc/passwd" << false;
}

void CommandsTest::linkOpensOnlyWebPagesAndTheHelpPage()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    QTemporaryDir install;
    QVERIFY(QDir(install.path()).mkpath(QStringLiteral("share/vistrel/docs")));
    QDir(install.path()).mkpath(QStringLiteral("bin"));
    const QStringList pages = help_link::bundledPageCandidates(install.filePath(QStringLiteral("bin")));
    QFile page(pages.first());
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html></html>");
    page.close();
    const QUrl url(address.replace(QStringLiteral("<page>"), QFileInfo(pages.first()).path()));
    TestPlatform platform(install.filePath(QStringLiteral("settings.ini")), install.path());

    help_link::open(platform, url, pages);
    if (opened) {
        QCOMPARE(platform.openedUrls, QList<QUrl>{url});
        QVERIFY(platform.messages.isEmpty());
    } else {
        QVERIFY2(platform.openedUrls.isEmpty(), "a refused address never reaches the system");
        QCOMPARE(platform.messages.size(), 1);
        QVERIFY2(platform.messages.first().contains(url.toString()), qPrintable(platform.messages.first()));
    }
}

void CommandsTest::linkFailuresAreReported()
{
    QTemporaryDir install;
    const QStringList pages = help_link::bundledPageCandidates(install.filePath(QStringLiteral("bin")));
    TestPlatform platform(install.filePath(QStringLiteral("settings.ini")), install.path());

    // No browser takes the address.
    platform.openUrlSucceeds = false;
    const QUrl web(QStringLiteral("https://example.org/"));
    help_link::open(platform, web, pages);
    QCOMPARE(platform.openedUrls, QList<QUrl>{web});
    QCOMPARE(platform.takeMessages().size(), 1);

    // The help page was not installed.
    const QUrl missing = QUrl::fromLocalFile(pages.first());
    help_link::open(platform, missing, pages);
    QCOMPARE(platform.openedUrls.size(), 1);
    const QStringList messages = platform.takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(missing.toString()), qPrintable(messages.first()));
}

void CommandsTest::linkAddressChoice()
{
    QTemporaryDir install;
    const QString program = install.filePath(QStringLiteral("prefix/bin"));
    const QStringList pages = help_link::bundledPageCandidates(program);
    QCOMPARE(pages, (QStringList{install.filePath(QStringLiteral("prefix/share/vistrel/docs/index.html")),
                                 install.filePath(QStringLiteral("docs/index.html")),
                                 QStringLiteral(VISTREL_DATA_DIR "/docs/index.html")}));

    // A configured address comes first, whatever it is; opening judges it.
    QCOMPARE(help_link::address(QStringLiteral("ftp://example.org/"), pages),
             QUrl(QStringLiteral("ftp://example.org/")));
    // Otherwise the first help page that exists.
    QCOMPARE(help_link::address(QString(), pages), QUrl::fromLocalFile(pages.first()));
    QVERIFY(QDir(install.path()).mkpath(QStringLiteral("docs")));
    QFile source(pages.at(1));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.close();
    QCOMPARE(help_link::address(QString(), pages), QUrl::fromLocalFile(pages.at(1)));
}

void CommandsTest::bothLabelsOpenTheProgramAddress()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    const QUrl expected =
        help_link::address(help_link::configuredAddress(), help_link::bundledPageCandidates());
    const bool available = !expected.isLocalFile() || QFileInfo::exists(expected.toLocalFile());

    for (QLabel *link : {static_cast<QLabel *>(form.titleLink), static_cast<QLabel *>(form.errorLink)}) {
        app.platform().takeMessages();
        app.platform().openedUrls.clear();
        QTest::mouseClick(link, Qt::LeftButton);
        if (available) {
            QCOMPARE(app.platform().openedUrls, QList<QUrl>{expected});
            QVERIFY(app.platform().messages.isEmpty());
        } else {
            QVERIFY(app.platform().openedUrls.isEmpty());
            QCOMPARE(app.platform().messages.size(), 1);
            QVERIFY(app.platform().messages.first().contains(expected.toString()));
        }
    }
}

// Help > "Vistrel help", or F1 anywhere in the window, opens the help page that
// came with the program, also when the links are set to a web address.
void CommandsTest::f1OpensTheLocalHelpPage()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    QVERIFY(bringUp(form));
    QCOMPARE(form.helpMenu->actions().first(), form.helpPageAction);
    QCOMPARE(form.helpPageAction->text(), QStringLiteral("Vistrel help"));
    QCOMPARE(form.helpPageAction->objectName(), QStringLiteral("help_contents"));
    const QUrl page = help_link::address(QString(), help_link::bundledPageCandidates());
    QVERIFY2(page.isLocalFile() && QFileInfo::exists(page.toLocalFile()), qPrintable(page.toString()));
    app.platform().takeMessages();

    QTest::keyClick(form.apertureBox, Qt::Key_F1);
    QCOMPARE(app.platform().openedUrls, QList<QUrl>{page});
    QVERIFY(app.platform().messages.isEmpty());
}

void CommandsTest::resetBarlowToggles()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    const bool ticked = form.resetBarlowAction->isChecked();
    const QString barlow = form.barlowBox->text();

    form.resetBarlowAction->trigger();
    QCOMPARE(form.resetBarlowAction->isChecked(), !ticked);
    form.resetBarlowAction->trigger();
    QCOMPARE(form.resetBarlowAction->isChecked(), ticked);
    QCOMPARE(form.barlowBox->text(), barlow);
    QVERIFY(app.platform().messages.isEmpty());
}

QTEST_MAIN(CommandsTest)
#include "tst_commands.moc"
