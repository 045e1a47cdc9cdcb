// A user's worst day: thousands of seeded random actions on the real windows
// (typing anything into any box, selections by mouse and keys, every menu
// item, the recent-list buttons, adding and removing equipment with scripted
// answers, picture choices, measurement drags, closing and re-opening the
// field-of-view window). After every action the lists, tables and the
// catalogue on disk must still agree. A failure names the seed and the action.
#include "catalogue/loader.h"
#include "support/app_fixture.h"
#include "support/main_window_input.h"
#include "ui/dialogs/add_camera_dialog.h"
#include "ui/dialogs/add_telescope_dialog.h"
#include "ui/fov/field_of_view_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

namespace {

const InputBox inputBoxes[] = {&MainWindow::apertureBox,    &MainWindow::barlowBox,
                               &MainWindow::pixelWidthBox,  &MainWindow::pixelHeightBox,
                               &MainWindow::focalRatioBox,  &MainWindow::arrayWidthBox,
                               &MainWindow::arrayHeightBox, &MainWindow::focalLengthBox};

QString randomText(QRandomGenerator &rng)
{
    switch (rng.bounded(8)) {
    case 0:
        return QString();
    case 1:
        return QString::number(rng.bounded(1, 3000));
    case 2:
        return QString::number(rng.bounded(1, 400)) + QLatin1Char('.') + QString::number(rng.bounded(100));
    case 3:
        return QStringLiteral("0");
    case 4:
        return QString(rng.bounded(200, 2000), QLatin1Char('9'));
    case 5:
        return QStringLiteral("-") + QString::number(rng.bounded(100));
    case 6: {
        QString garbage;
        for (int i = 0, n = rng.bounded(1, 12); i < n; ++i)
            garbage += QChar(char16_t(rng.bounded(0x20, 0x7f)));
        return garbage;
    }
    default:
        return QStringLiteral("1e") + QString::number(rng.bounded(0, 40));
    }
}

} // namespace

class RandomActionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void survivesRandomActions_data();
    void survivesRandomActions();

private:
    QString checkConsistency(AppFixture &app);
    QString act(AppFixture &app, QRandomGenerator &rng);
    QString addThroughDialog(AppFixture &app, QRandomGenerator &rng, bool camera);
};

void RandomActionsTest::survivesRandomActions_data()
{
    QTest::addColumn<quint32>("seed");
    const QByteArray fromEnvironment = qgetenv("VISTREL_SEED");
    if (!fromEnvironment.isEmpty()) {
        QTest::newRow("seed from VISTREL_SEED") << quint32(fromEnvironment.toUInt());
        return;
    }
    for (quint32 seed : {1u, 20261215u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void RandomActionsTest::survivesRandomActions()
{
    QFETCH(quint32, seed);
    const int actions = qEnvironmentVariableIntValue("VISTREL_ACTIONS") > 0
                            ? qEnvironmentVariableIntValue("VISTREL_ACTIONS")
                            : 1600;
    AppFixture app;
    const QString shipped =
        qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/data/camera_data.dat");
    QVERIFY2(QFile::copy(shipped, app.workPath(QStringLiteral("camera_data.dat"))), qPrintable(shipped));
    QImage picture(60, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(app.workPath(QStringLiteral("a.jpg"))));
    picture.fill(Qt::darkRed);
    QVERIFY(picture.save(app.workPath(QStringLiteral("b.jpeg"))));
    app.writeFile(QStringLiteral("broken.jpg"), "not a picture");

    MainWindow &form = app.start();
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QRandomGenerator rng(seed);
    for (int i = 0; i < actions; ++i) {
        const QString action = act(app, rng);
        const QString problem = checkConsistency(app);
        QVERIFY2(
            problem.isEmpty(),
            qPrintable(QStringLiteral("seed %1, action %2 (%3): %4").arg(seed).arg(i).arg(action, problem)));
        app.platform().takeMessages();
    }
}

QString RandomActionsTest::checkConsistency(AppFixture &app)
{
    MainWindow &form = app.form();
    const AppState &state = app.state();
    if (form.telescopeList->count() != state.telescopes.size() ||
        state.lastTelescopeRow() + 1 != form.telescopeList->count())
        return QStringLiteral("telescope list and table differ in size");
    if (form.cameraList->count() != state.cameras.size() ||
        state.lastCameraRow() + 1 != form.cameraList->count())
        return QStringLiteral("camera list and table differ in size");
    for (int i = 0; i < form.telescopeList->count(); ++i)
        if (form.telescopeList->itemText(i) != state.telescopes[i].name)
            return QStringLiteral("telescope %1 differs from its row").arg(i);
    for (int i = 0; i < form.cameraList->count(); ++i)
        if (form.cameraList->itemText(i) != state.cameras[i].name)
            return QStringLiteral("camera %1 differs from its row").arg(i);
    if (form.recentTelescopeList->count() > 10 || form.recentCameraList->count() > 10)
        return QStringLiteral("a recent list holds more than ten entries");

    const catalogue::LoadedCatalogue disk =
        catalogue::loadCatalogue(app.readFile(QStringLiteral("camera_data.dat")));
    if (disk.scopes.size() != state.telescopes.size() || disk.cameras.size() != state.cameras.size())
        return QStringLiteral(
                   "the catalogue on disk holds %1 telescopes and %2 cameras, the tables %3 and %4")
            .arg(disk.scopes.size())
            .arg(disk.cameras.size())
            .arg(state.telescopes.size())
            .arg(state.cameras.size());
    for (int i = 0; i < disk.scopes.size(); ++i)
        if (disk.scopes[i].name != state.telescopes[i].name ||
            disk.scopes[i].aperture != state.telescopes[i].aperture)
            return QStringLiteral("telescope %1 on disk differs from the table").arg(i);
    for (int i = 0; i < disk.cameras.size(); ++i)
        if (disk.cameras[i].name != state.cameras[i].name ||
            disk.cameras[i].pixelWidth != state.cameras[i].pixelWidth)
            return QStringLiteral("camera %1 on disk differs from the table").arg(i);
    if (state.calculationSuppressed) return QStringLiteral("a selection left its guard set");
    return QString();
}

QString RandomActionsTest::addThroughDialog(AppFixture &app, QRandomGenerator &rng, bool camera)
{
    const bool save = rng.bounded(3) != 0;
    const QString name = QStringLiteral("Random %1").arg(rng.bounded(1000));
    QTimer::singleShot(0, &app.form(), [&, save, name, camera] {
        QWidget *dialog = QApplication::activeModalWidget();
        auto *telescopeDialog = qobject_cast<AddTelescopeDialog *>(dialog);
        auto *cameraDialog = qobject_cast<AddCameraDialog *>(dialog);
        if (!telescopeDialog && !cameraDialog) {
            if (dialog) dialog->close();
            return;
        }
        (cameraDialog ? cameraDialog->nameBox : telescopeDialog->nameBox)->setText(name);
        if (camera && rng.bounded(2) && cameraDialog) cameraDialog->pixelWidthBox->setText(randomText(rng));
        if (save) (cameraDialog ? cameraDialog->saveButton : telescopeDialog->saveButton)->click();
        // A refused entry leaves the dialog open: cancel then.
        if (QApplication::activeModalWidget() == dialog)
            (cameraDialog ? cameraDialog->cancelButton : telescopeDialog->cancelButton)->click();
        if (QApplication::activeModalWidget() == dialog) dialog->close();
    });
    if (camera)
        app.form().addCameraButton->click();
    else
        app.form().addTelescopeButton->click();
    return QStringLiteral("add %1 \"%2\" (%3)")
        .arg(camera ? "camera" : "telescope", name, save ? "save" : "cancel");
}

QString RandomActionsTest::act(AppFixture &app, QRandomGenerator &rng)
{
    MainWindow &form = app.form();
    switch (rng.bounded(13)) {
    case 0:
    case 1:
    case 2: {
        QLineEdit *box = form.*inputBoxes[rng.bounded(int(std::size(inputBoxes)))];
        const QString text = randomText(rng);
        AppFixture::type(box, text);
        if (text.isEmpty()) box->clear();
        return QStringLiteral("type \"%1\" into %2").arg(text.left(20), box->objectName());
    }
    case 3: {
        QLineEdit *box = form.*inputBoxes[rng.bounded(int(std::size(inputBoxes)))];
        box->setFocus();
        form.binModeList->setFocus(); // leaving the box runs its leave rule
        return QStringLiteral("leave %1").arg(box->objectName());
    }
    case 4: {
        QComboBox *lists[] = {form.telescopeList,  form.cameraList,          form.binModeList,
                              form.skyPictureList, form.recentTelescopeList, form.recentCameraList};
        QComboBox *list = lists[rng.bounded(6)];
        if (list->count() == 0) return QStringLiteral("nothing to choose in %1").arg(list->objectName());
        const int index = rng.bounded(list->count());
        list->setCurrentIndex(index); // as a mouse choice
        return QStringLiteral("choose %1 in %2").arg(index).arg(list->objectName());
    }
    case 5: {
        QComboBox *list = rng.bounded(2) ? form.telescopeList : form.cameraList;
        const int keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_Shift, Qt::Key_A};
        const int key = keys[rng.bounded(6)];
        list->setFocus();
        QTest::keyClick(list, Qt::Key(key));
        return QStringLiteral("key %1 in %2").arg(key).arg(list->objectName());
    }
    case 6: {
        QAction *items[] = {form.resetBarlowAction, form.inchesAction,   form.rotateAction,
                            form.enlargeAction,     form.recenterAction, form.showFieldOfViewAction};
        QAction *item = items[rng.bounded(6)];
        item->trigger();
        return QStringLiteral("menu %1").arg(item->objectName());
    }
    case 7: {
        QPushButton *buttons[] = {form.clearRecentTelescopesButton,
                                  form.clearRecentCamerasButton,
                                  form.nextRecentTelescopeButton,
                                  form.nextRecentCameraButton,
                                  form.previousRecentTelescopeButton,
                                  form.previousRecentCameraButton,
                                  form.recalcButton,
                                  form.saveScaleButton};
        QPushButton *button = buttons[rng.bounded(8)];
        button->click();
        return QStringLiteral("button %1").arg(button->objectName());
    }
    case 8: {
        QPushButton *remove = rng.bounded(2) ? form.removeTelescopeButton : form.removeCameraButton;
        app.platform().answers.enqueue(rng.bounded(3) ? Platform::Yes : Platform::No);
        remove->click();
        app.platform().answers.clear();
        return QStringLiteral("remove with %1").arg(remove->objectName());
    }
    case 9:
        return addThroughDialog(app, rng, rng.bounded(2));
    case 10: {
        FieldOfViewWindow *fov = form.fieldOfViewWindow();
        const QPoint a(rng.bounded(fov->skyPicture->width() + 1), rng.bounded(fov->skyPicture->height() + 1));
        const QPoint b(rng.bounded(fov->skyPicture->width() + 1), rng.bounded(fov->skyPicture->height() + 1));
        QTest::mousePress(fov->skyPicture, Qt::LeftButton, {}, a);
        QTest::mouseRelease(fov->skyPicture, Qt::LeftButton, {}, b);
        return QStringLiteral("measure from (%1,%2) to (%3,%4)").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y());
    }
    case 11:
        if (form.hasFieldOfViewWindow()) form.fieldOfViewWindow()->close();
        return QStringLiteral("close the field-of-view window");
    default:
        form.runUntrapped([&form] { form.runCalculation(); });
        return QStringLiteral("calculation pass");
    }
}

QTEST_MAIN(RandomActionsTest)
#include "tst_random_actions.moc"
