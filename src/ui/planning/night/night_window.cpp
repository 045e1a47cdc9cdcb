#include "ui/planning/night/night_window.h"

#include "app/held_figures.h"
#include "app/night/night_text.h"
#include "app/night/site_settings.h"
#include "app/night/stored_night.h"
#include "app/night/year_job.h"
#include "app/platform.h"
#include "optics/number_text.h"
#include "sky/altitude_track.h"
#include "ui/common/error_line.h"
#include "ui/common/fit_scroll_area.h"
#include "ui/common/form_rows.h"
#include "ui/common/plain_label.h"
#include "ui/common/plain_tool_tip.h"
#include "ui/common/unit_words.h"
#include "ui/common/window_font.h"
#include "ui/common/window_keys.h"
#include "ui/planning/night/night_chart.h"
#include "ui/planning/night/year_chart.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The chart's curves are drawn from samples this far apart.
constexpr qint64 chartStepMsecs = 10 * 60 * 1000;

} // namespace

NightWindow::NightWindow(Platform &platform, sky::NameLookup lookup, QWidget *owner)
    : QWidget(owner, Qt::Window), m_platform(platform), m_lookup(std::move(lookup)),
      m_figures(new HeldFigures(platform, this))
{
    setUpWindow(this, "frmNight", QStringLiteral("Night"));
    buildLayout();
    showStoredSite();
    connectInputs();
    recompute();
    auto *clock = new QTimer(this);
    clock->setInterval(night::eveningCheckMsecs);
    connect(clock, &QTimer::timeout, this, &NightWindow::followTheEveningUnderWay);
    clock->start();
}

void NightWindow::showEvent(QShowEvent *event)
{
    followTheEveningUnderWay();
    QWidget::showEvent(event);
}

void NightWindow::followTheEveningUnderWay()
{
    if (!m_dateFollowsTheClock) return;
    const QDate underWay = night::eveningUnderWayAtStoredSite(m_platform, m_platform.now());
    if (!underWay.isValid() || underWay == dateBox->date()) return;
    m_movingTheDateOn = true;
    dateBox->setDate(underWay);
    m_movingTheDateOn = false;
}

NightWindow::~NightWindow()
{
    // Hiding the window on its way out takes the focus from a box, whose
    // "editing finished" stores the figure; neither may reach a window already
    // half gone.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
}

void NightWindow::buildLayout()
{
    auto *controls = new QWidget(this);
    QGroupBox *site = buildSiteGroup(controls);
    QGroupBox *plan = buildPlanGroup(controls);
    QGroupBox *results = buildResultsGroup(controls);
    errorLine = makeErrorLine(this, "lblNightError");

    chart = new NightChart(this);
    // A picture, not a control: Tab passes it by.
    chart->setFocusPolicy(Qt::NoFocus);
    views = new QTabWidget(this);
    views->addTab(chart, QStringLiteral("Night"));
    views->addTab(buildYearView(), QStringLiteral("Year"));
    views->tabBar()->setFocusPolicy(Qt::NoFocus);

    auto *inputs = new QVBoxLayout(controls);
    inputs->setContentsMargins(0, 0, 0, 0);
    inputs->addWidget(site);
    inputs->addWidget(plan);
    inputs->addWidget(results);
    inputs->addWidget(clockNote);
    inputs->addStretch(1);
    auto *top = new QHBoxLayout;
    // On a small screen the inputs and results scroll and the chart shrinks.
    top->addWidget(new FitScrollArea(controls, this));
    top->addWidget(views, 1);
    auto *whole = new QVBoxLayout(this);
    whole->addLayout(top, 1);
    whole->addWidget(errorLine);

    // Wide enough for the chart to label every second hour; the screen
    // keeper makes it smaller on a smaller screen.
    resize(sizeHint().expandedTo(QSize(1100, 600)));

    window_keys::tabInOrder({latitudeBox, longitudeBox, elevationBox, timeZoneList, dateBox, targetBox,
                             minimumAltitudeBox, darknessList});
}

QGroupBox *NightWindow::buildSiteGroup(QWidget *parent)
{
    using namespace unit_words;
    latitudeBox = numberBox(parent, "txtLatitude");
    longitudeBox = numberBox(parent, "txtLongitude");
    elevationBox = numberBox(parent, "txtElevation");
    timeZoneList = new QComboBox(parent);
    timeZoneList->setObjectName(QStringLiteral("cboTimeZone"));
    for (const QByteArray &zone : QTimeZone::availableTimeZoneIds())
        timeZoneList->addItem(QString::fromUtf8(zone));

    auto *site = new QGroupBox(QStringLiteral("Site"), parent);
    FormRows siteRows(site);
    siteRows.add(QStringLiteral("Latitude:"), latitudeBox, degrees() + QStringLiteral(", north positive"),
                 QStringLiteral("Your site's latitude, for where the sky turns. Type -90 to 90 %1, south "
                                "negative, such as 52.5.")
                     .arg(degrees()));
    siteRows.add(QStringLiteral("Longitude:"), longitudeBox, degrees() + QStringLiteral(", east positive"),
                 QStringLiteral("Your site's longitude, for when things rise and set. Type -180 to 180 %1, "
                                "west negative, such as 13.4.")
                     .arg(degrees()));
    siteRows.add(QStringLiteral("Elevation:"), elevationBox, metres(),
                 QStringLiteral("Your site's height above sea level. It moves the Moon's place a little and "
                                "the times by seconds at most; the horizon's dip from a height is not "
                                "counted. Type -500 to 9000 %1; empty counts as 0.")
                     .arg(metres()));
    siteRows.add(QStringLiteral("Time zone:"), timeZoneList, QString(),
                 QStringLiteral("The clock the times are shown on, usually your site's. The night itself "
                                "runs from noon to noon of the Sun's time at the site's longitude."));
    return site;
}

QGroupBox *NightWindow::buildPlanGroup(QWidget *parent)
{
    using namespace unit_words;
    dateBox = new QDateEdit(parent);
    dateBox->setObjectName(QStringLiteral("dateNight"));
    dateBox->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dateBox->setCalendarPopup(true);
    // UTC, and so ERFA's time scales, begin in 1960; its Sun and Moon are fitted to 2100.
    dateBox->setDateRange(QDate(1960, 1, 1), QDate(2099, 12, 31));
    dateBox->setDate(night::eveningUnderWayAtStoredSite(m_platform, m_platform.now()));
    targetBox = numberBox(parent, "txtNightTarget", 24);
    targetFoundLine = plainLabel(QString(), parent, "lblNightTargetFound");
    minimumAltitudeBox = numberBox(parent, "txtMinAltitude");
    darknessList = new QComboBox(parent);
    darknessList->setObjectName(QStringLiteral("cboDarkness"));
    darknessList->addItems(night::darknessCaptions());

    auto *plan = new QGroupBox(QStringLiteral("Night and target"), parent);
    FormRows planRows(plan);
    planRows.add(QStringLiteral("Evening of:"), dateBox, QString(),
                 QStringLiteral("The date on which the night begins, from 1960 to 2099; it opens on the "
                                "evening under way at your site (before noon, the evening before). The "
                                "targets list shows its hours for this night."));
    planRows.add(QStringLiteral("Target:"), targetBox, QString(),
                 QStringLiteral("A catalogue name such as M 31 or NGC 7000, or coordinates such as "
                                "00h42m44s +41d16m09s."));
    planRows.add(QString(), targetFoundLine);
    planRows.add(QStringLiteral("Minimum altitude:"), minimumAltitudeBox, degrees(),
                 QStringLiteral("The lowest the target may stand above the horizon for you to image it: "
                                "trees, houses or haze below. Type -90 to 90 %1.")
                     .arg(degrees()));
    planRows.add(
        QStringLiteral("Dark means:"), darknessList, QString(),
        QStringLiteral("How far below the horizon the Sun must be for the sky to count as dark: "
                       "astronomical twilight for faint objects, nautical or civil for bright ones."));
    return plan;
}

QGroupBox *NightWindow::buildResultsGroup(QWidget *parent)
{
    using namespace unit_words;
    duskResult = resultLabel(parent, "lblDusk");
    dawnResult = resultLabel(parent, "lblDawn");
    darkHoursResult = resultLabel(parent, "lblDarkHours");
    aboveTimesResult = resultLabel(parent, "lblAboveTimes");
    hoursAboveResult = resultLabel(parent, "lblHoursAbove");
    highestResult = resultLabel(parent, "lblHighest");
    highestAltitudeResult = resultLabel(parent, "lblHighestAltitude");
    moonIlluminationResult = resultLabel(parent, "lblMoonIllumination");
    moonSeparationResult = resultLabel(parent, "lblMoonSeparation");
    moonAboveResult = resultLabel(parent, "lblMoonAbove");
    moonFreeResult = resultLabel(parent, "lblMoonFreeHours");
    transitResult = resultLabel(parent, "lblTransit");
    moonTimesResult = resultLabel(parent, "lblMoonTimes");
    clockNote = plainLabel(QString(), parent, "lblClockNote");
    clockNote->setWordWrap(true);
    clockNote->setToolTip(plainToolTip(QStringLiteral(
        "The night belongs to your site: it runs from noon to noon of the Sun's time at its longitude. "
        "Choose the site's own time zone to see the times on its clocks.")));

    auto *results = new QGroupBox(QStringLiteral("Tonight"), parent);
    FormRows resultRows(results);
    const QString dark =
        QStringLiteral("the Sun's altitude below the limit chosen in \u201cDark means\u201d");
    resultRows.add(
        QStringLiteral("Dark from:"), duskResult, QString(),
        QStringLiteral("When the evening sky gets dark enough to begin.\nFirst time of %1").arg(dark));
    resultRows.add(
        QStringLiteral("Dark until:"), dawnResult, QString(),
        QStringLiteral("When the morning twilight ends the night's imaging.\nLast time of %1").arg(dark));
    resultRows.add(QStringLiteral("Dark for:"), darkHoursResult, hours(),
                   QStringLiteral("How long the night is dark: a short night asks for fewer targets or "
                                  "brighter ones.\nHours of %1")
                       .arg(dark));
    resultRows.add(QStringLiteral("Target high enough:"), aboveTimesResult, QString(),
                   QStringLiteral("When to image the target: it stands at or above the minimum altitude in "
                                  "the dark. Lower the minimum altitude if the sky allows.\nTimes of the "
                                  "target's altitude at or above the minimum while %1")
                       .arg(dark));
    resultRows.add(
        QStringLiteral("For:"), hoursAboveResult, hours(),
        QStringLiteral("How long the target can be imaged tonight.\nHours of the target's altitude "
                       "at or above the minimum while %1")
            .arg(dark));
    resultRows.add(
        QStringLiteral("Moon-free:"), moonFreeResult, hours(),
        QStringLiteral(
            "How long the target can be imaged with the Moon down: the best hours for faint "
            "targets.\nHours of the target's altitude at or above the minimum and the Moon's centre "
            "below the horizon while %1")
            .arg(dark));
    resultRows.add(QStringLiteral("Highest in the dark at:"), highestResult, QString(),
                   QStringLiteral("The best time for the target: it looks through the least air then.\n"
                                  "Time of the target's greatest altitude while %1")
                       .arg(dark));
    resultRows.add(QStringLiteral("Its altitude then:"), highestAltitudeResult, degrees(),
                   QStringLiteral("How high the target gets in the dark: the higher, the steadier and "
                                  "clearer.\naltitude = asin(sin latitude x sin declination + cos latitude x "
                                  "cos declination x cos hour angle)"));
    resultRows.add(QStringLiteral("Crosses the meridian:"), transitResult, QString(),
                   QStringLiteral("When the target stands due south (north from the southern hemisphere) "
                                  "at its highest, and how high: a mount that flips at the meridian does so "
                                  "then. \u201c(in daylight)\u201d when the Sun is above the darkness limit "
                                  "then.\nThe target's upper culmination between noon and noon"));
    resultRows.add(
        QStringLiteral("Moon lit:"), moonIlluminationResult, percent(),
        QStringLiteral(
            "How much of the Moon is lit in the middle of the dark: a bright Moon washes out faint "
            "targets, so choose a narrowband filter or another night.\n"
            "lit share = (1 + cos phase angle) / 2 x 100"));
    resultRows.add(
        QStringLiteral("Moon from target:"), moonSeparationResult, degrees(),
        QStringLiteral("How far the Moon stands from the target in the middle of the dark: the farther, the "
                       "less its light spoils the target.\nThe angle between the two on the sky"));
    resultRows.add(QStringLiteral("Moon up in the dark:"), moonAboveResult, hours(),
                   QStringLiteral("How long the Moon brightens the dark sky: image faint targets while it "
                                  "is down.\nHours of the Moon above the horizon while %1")
                       .arg(dark));
    resultRows.add(QStringLiteral("Moon rises and sets:"), moonTimesResult, QString(),
                   QStringLiteral("When the Moon comes up and goes down between noon and noon.\nThe Moon's "
                                  "centre crossing the horizon, refraction ignored"));
    return results;
}

QWidget *NightWindow::buildYearView()
{
    auto *year = new QWidget(this);
    bestMonthsLabel = plainLabel(QString(), year, "lblBestMonths");
    bestMonthsLabel->setWordWrap(true);
    bestMonthsLabel->setToolTip(plainToolTip(QStringLiteral(
        "The months to plan the target for: their Moon-free hours add up to at least 80 % of the best "
        "month's.")));
    yearTable = new QTableWidget(0, 5, year);
    yearTable->setObjectName(QStringLiteral("tblYearMonths"));
    yearTable->setHorizontalHeaderLabels({QStringLiteral("Month"),
                                          QStringLiteral("Dark hours above the minimum"),
                                          QStringLiteral("Moon-free hours"), QStringLiteral("Best night"),
                                          QStringLiteral("Moon-free hours that night")});
    yearTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    yearTable->verticalHeader()->hide();
    yearTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    yearTable->horizontalHeader()->setStretchLastSection(true);
    yearTable->setToolTip(plainToolTip(QStringLiteral(
        "Twelve whole months from the evening's month: the hours the target stands at or above the minimum "
        "altitude in the dark, summed over each month's nights, the Moon-free part of them, and the night "
        "with the most Moon-free hours (the earlier of equals).")));
    yearChart = new YearChart(year);
    yearChart->setFocusPolicy(Qt::NoFocus);
    yearNightLine =
        plainLabel(QStringLiteral("Point at a night to see its figures; double-click it to plan it."), year,
                   "lblYearNight");
    yearNightLine->setWordWrap(true);
    yearProgress = new QProgressBar(year);
    yearProgress->setObjectName(QStringLiteral("barYear"));
    yearProgress->setRange(0, 0);
    yearProgress->setTextVisible(false);
    yearProgress->hide();
    auto *parts = new QSplitter(Qt::Vertical, year);
    parts->setChildrenCollapsible(false);
    parts->addWidget(yearChart);
    parts->addWidget(yearTable);
    parts->setStretchFactor(0, 3);
    parts->setStretchFactor(1, 2);
    auto *layout = new QVBoxLayout(year);
    layout->addWidget(bestMonthsLabel);
    layout->addWidget(yearProgress);
    layout->addWidget(parts, 1);
    layout->addWidget(yearNightLine);
    m_yearJob = new night::YearJob(this);
    connect(m_yearJob, &night::YearJob::finished, this, &NightWindow::showYear);
    connect(yearChart, &YearChart::nightPointed, yearNightLine, &QLabel::setText);
    connect(yearChart, &YearChart::eveningChosen, dateBox, &QDateEdit::setDate);
    return year;
}

void NightWindow::showYear()
{
    yearProgress->hide();
    yearChart->showYear(night::chartedNights(m_yearJob->nights(), m_yearEvening), m_yearJob->moonPhases(),
                        m_yearQuestion->site.longitudeDegrees);
    const std::vector<night::MonthHours> months = night::monthsOf(m_yearJob->nights());
    const QLocale locale;
    yearTable->setRowCount(int(months.size()));
    for (int row = 0; row < int(months.size()); ++row) {
        const night::MonthHours &month = months[size_t(row)];
        const QString cells[] = {
            month.month.toString(QStringLiteral("yyyy-MM")), optics::oneDecimalText(month.above, locale),
            optics::oneDecimalText(month.moonFree, locale),
            // A month without Moon-free hours has no best night.
            month.bestMoonFree > 0 ? month.bestEvening.toString(QStringLiteral("yyyy-MM-dd"))
                                   : QStringLiteral("none"),
            optics::oneDecimalText(month.bestMoonFree, locale)};
        for (int column = 0; column < 5; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (column != 0 && column != 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            yearTable->setItem(row, column, item);
        }
    }
    const QStringList best = night::bestMonths(months);
    bestMonthsLabel->setText(
        best.isEmpty() ? QStringLiteral("Best months: none; the target has no Moon-free hours this year.")
                       : QStringLiteral("Best months: %1").arg(best.join(QStringLiteral(", "))));
}

void NightWindow::showStoredSite()
{
    const night::StoredSite stored = night::readStoredSite(m_platform, QLocale());
    latitudeBox->setText(stored.latitude);
    longitudeBox->setText(stored.longitude);
    elevationBox->setText(stored.elevation);
    minimumAltitudeBox->setText(stored.minimumAltitude);
    if (timeZoneList->findText(stored.timeZone) < 0) timeZoneList->addItem(stored.timeZone);
    timeZoneList->setCurrentIndex(timeZoneList->findText(stored.timeZone));
    darknessList->setCurrentIndex(int(stored.darkness));
}

void NightWindow::connectInputs()
{
    const struct {
        QLineEdit *box;
        const SettingKey *key;
    } remembered[] = {{latitudeBox, &keys::site::Latitude},
                      {longitudeBox, &keys::site::Longitude},
                      {elevationBox, &keys::site::Elevation},
                      {minimumAltitudeBox, &keys::site::MinAltitude}};
    // Shown at once, stored and told to the other windows once the box is
    // left or the typing rests, and only a figure that passes its check.
    for (const auto &input : remembered) {
        connect(input.box, &QLineEdit::textChanged, this, [this, key = input.key](const QString &text) {
            m_figures->holdOrDrop(*key, night::storedSiteFigure(*key, text, QLocale()));
            recompute();
        });
        connect(input.box, &QLineEdit::editingFinished, m_figures, &QuietStore::save);
    }
    connect(m_figures, &QuietStore::saved, this, &NightWindow::siteChanged);
    connect(timeZoneList, &QComboBox::currentTextChanged, this, [this](const QString &zone) {
        night::storeTimeZone(m_platform, zone);
        recompute();
        Q_EMIT siteChanged();
    });
    connect(darknessList, &QComboBox::currentIndexChanged, this, [this](int choice) {
        if (choice < 0) return;
        night::storeDarkness(m_platform, night::Darkness(choice));
        recompute();
        Q_EMIT siteChanged();
    });
    connect(dateBox, &QDateEdit::dateChanged, this, [this](const QDate &evening) {
        if (!m_movingTheDateOn) m_dateFollowsTheClock = false;
        recompute();
        Q_EMIT eveningChanged(evening);
    });
    connect(targetBox, &QLineEdit::textChanged, this, [this] { recompute(); });
}

void NightWindow::setTarget(const QString &target) { targetBox->setText(target); }

void NightWindow::clearResults()
{
    for (QLabel *label : {duskResult, dawnResult, darkHoursResult, aboveTimesResult, hoursAboveResult,
                          highestResult, highestAltitudeResult, moonIlluminationResult, moonSeparationResult,
                          moonAboveResult, moonFreeResult, transitResult, moonTimesResult, clockNote})
        label->clear();
    chart->showNothing();
}

void NightWindow::clearYear()
{
    m_yearJob->cancel();
    m_yearQuestion.reset();
    yearProgress->hide();
    yearChart->showNothing();
    yearTable->setRowCount(0);
    bestMonthsLabel->setText(QStringLiteral("Type a target to see its year."));
}

void NightWindow::askYear(const night::YearQuestion &question, const QDate &evening)
{
    if (m_yearQuestion && *m_yearQuestion == question && m_yearEvening == evening) return;
    clearYear();
    bestMonthsLabel->setText(QStringLiteral("Working out the year..."));
    m_yearQuestion = question;
    m_yearEvening = evening;
    // The bar only for a year that takes longer than a moment.
    QTimer::singleShot(300, yearProgress, [this] { yearProgress->setVisible(m_yearJob->isRunning()); });
    m_yearJob->start(question, evening);
}

void NightWindow::recompute()
{
    night::NightTexts texts;
    texts.latitude = latitudeBox->text();
    texts.longitude = longitudeBox->text();
    texts.elevation = elevationBox->text();
    texts.timeZone = timeZoneList->currentText();
    texts.evening = dateBox->date();
    texts.target = targetBox->text();
    texts.minimumAltitude = minimumAltitudeBox->text();
    texts.darkness = night::Darkness(std::max(0, darknessList->currentIndex()));
    const night::NightReading reading = night::readNightInputs(texts, QLocale(), m_lookup);

    clearResults();
    targetFoundLine->setText(resolvedObjectText(reading.target, QLocale()));
    errorLine->setText(reading.error);
    if (!reading.query) {
        clearYear();
        return;
    }
    const sky::NightQuery &query = *reading.query;
    const sky::NightEvents events = sky::nightEvents(query);
    const night::NightFigures figures =
        night::nightFigures(events, reading.zone, reading.targetGiven, QLocale());
    duskResult->setText(figures.dusk);
    dawnResult->setText(figures.dawn);
    darkHoursResult->setText(figures.darkHours);
    aboveTimesResult->setText(figures.aboveTimes);
    hoursAboveResult->setText(figures.hoursAbove);
    highestResult->setText(figures.highest);
    highestAltitudeResult->setText(figures.highestAltitude);
    moonIlluminationResult->setText(figures.moonIllumination);
    moonSeparationResult->setText(figures.moonSeparation);
    moonAboveResult->setText(figures.moonAbove);
    moonFreeResult->setText(figures.moonFreeHours);
    transitResult->setText(figures.transit);
    moonTimesResult->setText(figures.moonTimes);
    clockNote->setText(night::clockNote(events, query.site.longitudeDegrees, reading.zone, QLocale()));
    if (events.dark.empty() && reading.error.isEmpty())
        errorLine->setText(QStringLiteral("The Sun does not go down that far this night: no dark window."));
    if (errorLine->text().isEmpty()) errorLine->setText(night::dateQualityNote(events.quality));
    if (query.target)
        askYear({query.site, *query.target, query.darknessAltitudeDegrees, query.minimumAltitudeDegrees},
                query.evening);
    else
        clearYear();
    chart->showNight(sky::altitudeTrack(query.site, events.noonStartMsecs, events.noonEndMsecs,
                                        chartStepMsecs, query.target),
                     reading.zone, query.minimumAltitudeDegrees);
}
