// What the planning windows share lives as long as the main window: the
// advisor's inputs, the typed read noise, the user's own equipment and the
// deep-sky catalogue outlive every planning window, whichever was made first.
// When the main window goes, every worker it started has ended with it.
#include "app/advisor/advisor_settings.h"
#include "app/advisor/read_noise_store.h"
#include "app/best/owned_equipment.h"
#include "sky/deep_sky_catalogue.h"
#include "support/app_fixture.h"
#include "support/main_window_input.h"
#include "support/planning_windows.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>

namespace {

// Threads of this process, as the system lists them.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Where each watched object was destroyed, in order.
struct DestructionOrder {
    QStringList names;
    void watch(QObject *object, const QString &name)
    {
        QObject::connect(object, &QObject::destroyed, [this, name] { names << name; });
    }
    int placeOf(const QString &name) const { return names.indexOf(name); }
};

} // namespace

class PlanningLifetimeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sharedStoresOutliveEveryWindow_data() { addPlanningWindowRows(); }
    void sharedStoresOutliveEveryWindow();
    void noWorkerOutlivesTheMainWindow();
};

// Each window opened alone makes the stores it uses just before itself; they
// still go after it.
void PlanningLifetimeTest::sharedStoresOutliveEveryWindow()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    QVERIFY(bringUp(form));
    QWidget *opened = openPlanningWindow(form, action, window);
    QVERIFY(opened);

    DestructionOrder order;
    order.watch(opened, window);
    const QStringList stores{"advisor inputs", "read noise", "own equipment", "deep-sky catalogue"};
    order.watch(&form.advisorSettings(), stores[0]);
    order.watch(&form.readNoiseStore(), stores[1]);
    order.watch(&form.ownedEquipment(), stores[2]);
    order.watch(&form.deepSkyCatalogue(), stores[3]);
    app.destroyForm();

    for (const QString &store : stores) {
        QVERIFY2(order.placeOf(store) >= 0, qPrintable(store));
        QVERIFY2(order.placeOf(window) < order.placeOf(store), qPrintable(order.names.join(", ")));
    }
}

// The targets window reads the deep-sky catalogue on one worker and works out
// tonight's hours on another; ending the main window at once, with both
// still busy, leaves no thread behind.
void PlanningLifetimeTest::noWorkerOutlivesTheMainWindow()
{
    const int before = threadCount();
    {
        AppFixture app;
        QFile shipped(qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/data/deep_sky.csv"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        app.writeFile(QStringLiteral("deep_sky.csv"), shipped.readAll());
        app.setSetting(QStringLiteral("Latitude"), QStringLiteral("52.5"), QStringLiteral("Site"));
        app.setSetting(QStringLiteral("Longitude"), QStringLiteral("13.4"), QStringLiteral("Site"));
        app.setSetting(QStringLiteral("TimeZone"), QStringLiteral("Europe/Berlin"), QStringLiteral("Site"));
        MainWindow &form = app.startWithWorkedExample();
        QVERIFY(bringUp(form));
        QVERIFY(openPlanningWindow(form, QStringLiteral("view_targets"), QStringLiteral("frmTargets")));
        QVERIFY(openPlanningWindow(form, QStringLiteral("view_bestSetup"), QStringLiteral("frmBestSetup")));
        app.destroyForm();
        // A thread the system still lists for a moment after it was joined.
        QTRY_COMPARE(threadCount(), before);
    }
}

QTEST_MAIN(PlanningLifetimeTest)
#include "tst_planning_lifetime.moc"
