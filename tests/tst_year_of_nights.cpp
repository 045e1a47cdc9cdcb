// A target's year at a site: twelve whole months of nights from the chosen
// evening's month, each night within a minute of the full calculation, the
// monthly sums with their best nights, the months near the best one, and the
// new and full Moons the year's chart marks; and a whole catalogue's best
// months, which agree with those sums object by object however many workers
// share the months.
#include "app/night/catalogue_year.h"
#include "app/night/year_of_nights.h"
#include "sky/moon_phases.h"
#include "sky/night_events.h"

#include <QDateTime>
#include <QTimeZone>

#include <QTest>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(std::vector<night::NightHours>)

namespace {

const sky::Site munich{48.14, 11.58, 520};
const optics::SkyPosition m42{83.8221, -5.3911};

} // namespace

class YearOfNightsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nightsOfTwelveWholeMonths();
    void monthlySums_data();
    void monthlySums();
    void givenUpWhenStopped();
    void monthSumsAreTheFullChainsNights();
    void chartedNightsFromTheChosenEvening();
    void moonPhasesAtKnownEclipses_data();
    void moonPhasesAtKnownEclipses();
    void bestMonthsOfACatalogue();
};

void YearOfNightsTest::nightsOfTwelveWholeMonths()
{
    const night::YearQuestion question{munich, m42, -18, 30};
    const std::optional<std::vector<night::NightHours>> nights =
        night::yearOfNights(question, QDate(2027, 1, 10));
    QVERIFY(nights);
    // The first row also counts the nights before the chosen evening, and the
    // chart's 365 nights go on to 2028-01-09.
    QCOMPARE(nights->size(), size_t(374));
    QCOMPARE(nights->front().evening, QDate(2027, 1, 1));
    QCOMPARE(nights->back().evening, QDate(2028, 1, 9));
    // Each night agrees with the full calculation within a minute.
    for (const QDate &evening :
         {QDate(2027, 1, 10), QDate(2027, 3, 5), QDate(2027, 6, 21), QDate(2027, 11, 20)}) {
        sky::NightQuery query;
        query.site = munich;
        query.evening = evening;
        query.target = m42;
        const sky::NightEvents full = sky::nightEvents(query);
        const night::NightHours &fast = (*nights)[size_t(QDate(2027, 1, 1).daysTo(evening))];
        QCOMPARE(fast.evening, evening);
        QVERIFY2(std::abs(fast.above - full.hoursAbove) <= 1.0 / 60,
                 qPrintable(evening.toString(Qt::ISODate)));
        QVERIFY2(std::abs(fast.moonFree - full.moonFreeHours) <= 1.0 / 60,
                 qPrintable(evening.toString(Qt::ISODate)));
    }
    // Orion is a winter target from Munich: high in January's dark, lost in the Sun in June.
    const std::vector<night::MonthHours> months = night::monthsOf(*nights);
    QCOMPARE(months.size(), size_t(12));
    QVERIFY(months[0].above > 50);
    QCOMPARE(months[5].above, 0.0);
    QVERIFY(night::bestMonths(months).contains(QStringLiteral("2027-12")) ||
            night::bestMonths(months).contains(QStringLiteral("2027-01")));
    QVERIFY(!night::bestMonths(months).contains(QStringLiteral("2027-06")));
}

void YearOfNightsTest::monthlySums_data()
{
    QTest::addColumn<std::vector<night::NightHours>>("nights");
    QTest::addColumn<QStringList>("sums"); // month: above, Moon-free, best evening, its Moon-free hours
    QTest::addColumn<QStringList>("best");

    QTest::newRow("ties go to the earlier night")
        << std::vector<night::NightHours>{{QDate(2027, 1, 30), 2, 1},
                                          {QDate(2027, 1, 31), 3, 1},
                                          {QDate(2027, 2, 1), 4, 4}}
        << QStringList{"2027-01: 5 2 2027-01-30 1", "2027-02: 4 4 2027-02-01 4"} << QStringList{"2027-02"};
    QTest::newRow("months at 80 % of the best")
        << std::vector<night::NightHours>{{QDate(2027, 3, 1), 10, 10},
                                          {QDate(2027, 4, 1), 8, 8},
                                          {QDate(2027, 5, 1), 7.9, 7.9}}
        << QStringList{"2027-03: 10 10 2027-03-01 10", "2027-04: 8 8 2027-04-01 8",
                       "2027-05: 7.9 7.9 2027-05-01 7.9"}
        << QStringList{"2027-03", "2027-04"};
    QTest::newRow("never free of the Moon")
        << std::vector<night::NightHours>{{QDate(2027, 3, 1), 3, 0}, {QDate(2027, 3, 2), 2, 0}}
        << QStringList{"2027-03: 5 0 2027-03-01 0"} << QStringList{};
}

void YearOfNightsTest::monthlySums()
{
    QFETCH(std::vector<night::NightHours>, nights);
    QFETCH(QStringList, sums);
    QFETCH(QStringList, best);
    QStringList shown;
    const std::vector<night::MonthHours> months = night::monthsOf(nights);
    for (const night::MonthHours &month : months)
        shown << QStringLiteral("%1: %2 %3 %4 %5")
                     .arg(month.month.toString(QStringLiteral("yyyy-MM")), QString::number(month.above),
                          QString::number(month.moonFree), month.bestEvening.toString(Qt::ISODate),
                          QString::number(month.bestMoonFree));
    QCOMPARE(shown, sums);
    QCOMPARE(night::bestMonths(months), best);
}

void YearOfNightsTest::givenUpWhenStopped()
{
    sky::StopFlag stop{true};
    QVERIFY(!night::yearOfNights({munich, m42, -18, 30}, QDate(2027, 1, 10), &stop));
}

void YearOfNightsTest::monthSumsAreTheFullChainsNights()
{
    // February 2027 for M 42 from Munich, night by night through the full
    // calculation, summed as a planner would by hand.
    const std::optional<std::vector<night::NightHours>> nights =
        night::yearOfNights({munich, m42, -18, 30}, QDate(2027, 2, 14));
    QVERIFY(nights);
    const night::MonthHours february = night::monthsOf(*nights).front();
    QCOMPARE(february.month, QDate(2027, 2, 1));
    double above = 0, moonFree = 0, bestMoonFree = -1;
    QDate bestEvening;
    for (QDate evening(2027, 2, 1); evening.month() == 2; evening = evening.addDays(1)) {
        sky::NightQuery query;
        query.site = munich;
        query.evening = evening;
        query.target = m42;
        const sky::NightEvents full = sky::nightEvents(query);
        above += full.hoursAbove;
        moonFree += full.moonFreeHours;
        if (full.moonFreeHours > bestMoonFree + 1.0 / 60) {
            bestMoonFree = full.moonFreeHours;
            bestEvening = evening;
        }
    }
    // 28 nights, each within a minute.
    QVERIFY2(std::abs(february.above - above) <= 28.0 / 60,
             qPrintable(QString::number(february.above - above)));
    QVERIFY2(std::abs(february.moonFree - moonFree) <= 28.0 / 60,
             qPrintable(QString::number(february.moonFree - moonFree)));
    QVERIFY(above > 40); // Orion stands high in February's dark
    QVERIFY(std::abs(february.bestMoonFree - bestMoonFree) <= 1.0 / 60);
    QVERIFY2(std::abs(february.bestEvening.daysTo(bestEvening)) <= 1, qPrintable(bestEvening.toString()));
}

void YearOfNightsTest::chartedNightsFromTheChosenEvening()
{
    std::vector<night::NightHours> nights;
    for (QDate evening(2027, 1, 1); evening < QDate(2028, 1, 10); evening = evening.addDays(1))
        nights.push_back({evening, 1, 1});
    const std::vector<night::NightHours> charted = night::chartedNights(nights, QDate(2027, 1, 10));
    QCOMPARE(charted.size(), size_t(365));
    QCOMPARE(charted.front().evening, QDate(2027, 1, 10));
    QCOMPARE(charted.back().evening, QDate(2028, 1, 9));
    // The table keeps to twelve months however far the chart goes.
    QCOMPARE(night::monthsOf(nights).size(), size_t(12));
    QCOMPARE(night::monthsOf(nights).back().month, QDate(2027, 12, 1));
}

void YearOfNightsTest::moonPhasesAtKnownEclipses_data()
{
    QTest::addColumn<QDateTime>("phase");
    QTest::addColumn<bool>("full");
    // Eclipses happen at new or full Moon; their greatest phases, from the
    // published eclipse predictions, lie within minutes of it.
    QTest::newRow("total lunar eclipse 2025-03-14")
        << QDateTime(QDate(2025, 3, 14), QTime(6, 59), QTimeZone::utc()) << true;
    QTest::newRow("total lunar eclipse 2025-09-07")
        << QDateTime(QDate(2025, 9, 7), QTime(18, 12), QTimeZone::utc()) << true;
    QTest::newRow("total solar eclipse 2026-08-12")
        << QDateTime(QDate(2026, 8, 12), QTime(17, 46), QTimeZone::utc()) << false;
    QTest::newRow("total solar eclipse 2027-08-02")
        << QDateTime(QDate(2027, 8, 2), QTime(10, 7), QTimeZone::utc()) << false;
}

void YearOfNightsTest::moonPhasesAtKnownEclipses()
{
    QFETCH(QDateTime, phase);
    QFETCH(bool, full);
    const qint64 at = phase.toMSecsSinceEpoch();
    const qint64 day = 86400000;
    const std::vector<sky::MoonPhase> phases = sky::moonPhases(at - 20 * day, at + 20 * day);
    // Forty days hold one of each at least, alternating.
    QVERIFY(phases.size() >= 2 && phases.size() <= 3);
    for (size_t i = 1; i < phases.size(); ++i) {
        QVERIFY(phases[i].full != phases[i - 1].full);
        QVERIFY(std::abs(double(phases[i].utcMsecs - phases[i - 1].utcMsecs) / day - 14.77) < 1.5);
    }
    const auto nearest = std::min_element(phases.begin(), phases.end(), [at](const auto &a, const auto &b) {
        return std::abs(a.utcMsecs - at) < std::abs(b.utcMsecs - at);
    });
    QCOMPARE(nearest->full, full);
    QVERIFY2(std::abs(nearest->utcMsecs - at) <= 60 * 60000,
             qPrintable(
                 QDateTime::fromMSecsSinceEpoch(nearest->utcMsecs, QTimeZone::utc()).toString(Qt::ISODate)));
}

void YearOfNightsTest::bestMonthsOfACatalogue()
{
    const optics::SkyPosition nearThePole{37.95, 89.26}; // always at 48 degrees from Munich
    const optics::SkyPosition tucanae{6.02, -72.08};     // never above the horizon there
    const std::vector<optics::SkyPosition> objects{m42, tucanae, nearThePole};
    const night::CatalogueYearQuestion question{{munich, -18, 30}, QDate(2027, 1, 1)};
    // Five workers share the twelve months, each month summed whole in night order.
    const std::optional<std::vector<QDate>> best =
        night::bestMonthsOfCatalogue(question, objects, nullptr, 5);
    QVERIFY(best);
    QCOMPARE(best->size(), objects.size());
    // Orion from Munich is a winter target; 47 Tucanae has no month at all; the
    // pole's best month is one of the long nights, never a short summer one.
    QVERIFY2(QList<int>({1, 2, 12}).contains(best->at(0).month()),
             qPrintable(best->at(0).toString(Qt::ISODate)));
    QCOMPARE(best->at(0).day(), 1);
    QVERIFY(!best->at(1).isValid());
    QVERIFY2(QList<int>({1, 2, 11, 12}).contains(best->at(2).month()),
             qPrintable(best->at(2).toString(Qt::ISODate)));

    // What the night window's year table shows for Orion: the month with the
    // most Moon-free hours of its sums, the earlier of equals.
    const std::vector<night::MonthHours> months =
        night::monthsOf(*night::yearOfNights({munich, m42, -18, 30}, QDate(2027, 1, 20)));
    const auto most = std::max_element(months.cbegin(), months.cend(),
                                       [](const auto &a, const auto &b) { return a.moonFree < b.moonFree; });
    QCOMPARE(best->at(0), most->month);

    sky::StopFlag stop{true};
    QVERIFY(!night::bestMonthsOfCatalogue(question, objects, &stop, 2));
}

QTEST_APPLESS_MAIN(YearOfNightsTest)
#include "tst_year_of_nights.moc"
