#include "ui/planning/advisor/sampling_advisor_window.h"

#include "app/advisor/advisor_settings.h"
#include "app/advisor/advisor_setup.h"
#include "optics/advisor_text.h"
#include "ui/common/error_line.h"
#include "ui/common/plain_label.h"
#include "ui/common/plain_tool_tip.h"
#include "ui/common/text_box.h"
#include "ui/common/window_font.h"
#include "ui/planning/advisor/noise_chart.h"
#include "ui/planning/advisor/sampling_bar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

namespace {

using Field = AdvisorSettings::Field;

QLineEdit *inputBox(QWidget *parent, const char *name)
{
    auto *box = new TextBox(QString(), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedWidth(70);
    return box;
}

QLabel *resultLabel(QWidget *parent, const char *name)
{
    QLabel *label = plainLabel(QString(), parent, name);
    label->setMinimumWidth(70);
    label->setFont(fonts::sansSerif(windowPointSize, true));
    return label;
}

struct BoxField {
    QLineEdit *box;
    Field field;
};
std::array<BoxField, 6> boxesOf(const SamplingAdvisorWindow &window)
{
    return {{
        {window.seeingBox, Field::Seeing},
        {window.skyBox, Field::Sky},
        {window.bandwidthBox, Field::Bandwidth},
        {window.quantumEfficiencyBox, Field::QuantumEfficiency},
        {window.obstructionBox, Field::Obstruction},
        {window.noiseShareBox, Field::NoiseShare},
    }};
}

} // namespace

SamplingAdvisorWindow::SamplingAdvisorWindow(AdvisorSettings &settings, QWidget *owner)
    : QWidget(owner, Qt::Window), m_settings(settings)
{
    setObjectName(QStringLiteral("frmAdvisor"));
    setWindowTitle(QStringLiteral("Sampling and exposure"));
    applyWindowFont(this);
    buildLayout();
    showInputs();
    connectInputs();
    recompute();
}

void SamplingAdvisorWindow::buildLayout()
{
    seeingBox = inputBox(this, "txtSeeing");
    skyBox = inputBox(this, "txtSky");
    bandwidthBox = inputBox(this, "txtBandwidth");
    quantumEfficiencyBox = inputBox(this, "txtQE");
    obstructionBox = inputBox(this, "txtObstruction");
    noiseShareBox = inputBox(this, "txtNoiseShare");
    bortleList = new QComboBox(this);
    bortleList->setObjectName(QStringLiteral("cboBortle"));
    bortleList->addItem(QStringLiteral("(custom)"));
    for (int bortleClass = 1; bortleClass <= 9; ++bortleClass)
        bortleList->addItem(QStringLiteral("Bortle %1").arg(bortleClass));
    filterList = new QComboBox(this);
    filterList->setObjectName(QStringLiteral("cboFilter"));
    for (const optics::FilterChoice &filter : optics::filterChoices())
        filterList->addItem(filter.caption);

    auto *inputs = new QGroupBox(QStringLiteral("Sky, filter and camera"), this);
    auto *inputGrid = new QGridLayout(inputs);
    int row = 0;
    auto addInput = [&](const QString &caption, QWidget *control, const QString &unit) {
        inputGrid->addWidget(plainLabel(caption, inputs), row, 0);
        inputGrid->addWidget(control, row, 1, 1, unit.isNull() ? 2 : 1);
        if (!unit.isNull()) inputGrid->addWidget(plainLabel(unit, inputs), row, 2);
        ++row;
    };
    addInput(QStringLiteral("Seeing (FWHM):"), seeingBox, QStringLiteral("arc-seconds"));
    addInput(QStringLiteral("Bortle class:"), bortleList, QString());
    addInput(QStringLiteral("Sky brightness:"), skyBox, QStringLiteral("mag per square arc-second"));
    addInput(QStringLiteral("Filter:"), filterList, QString());
    addInput(QStringLiteral("Bandwidth:"), bandwidthBox, QStringLiteral("nm"));
    addInput(QStringLiteral("Quantum efficiency:"), quantumEfficiencyBox, QStringLiteral("%"));
    addInput(QStringLiteral("Central obstruction:"), obstructionBox, QStringLiteral("% of the aperture"));
    addInput(QStringLiteral("Read noise may add:"), noiseShareBox, QStringLiteral("% to the total noise"));
    inputGrid->setColumnStretch(2, 1);

    pixelsPerFwhmResult = resultLabel(this, "lblPixelsPerFwhm");
    verdictResult = resultLabel(this, "lblSamplingVerdict");
    bestBinResult = resultLabel(this, "lblBestBin");
    bestFactorResult = resultLabel(this, "lblBestFactor");
    dawesResult = resultLabel(this, "lblDawes");
    rayleighResult = resultLabel(this, "lblRayleigh");
    airyResult = resultLabel(this, "lblAiry");
    airyPixelsResult = resultLabel(this, "lblAiryPixels");
    planetaryFromResult = resultLabel(this, "lblPlanetaryFrom");
    planetaryToResult = resultLabel(this, "lblPlanetaryTo");
    skyRateResult = resultLabel(this, "lblSkyRate");
    subExposureResult = resultLabel(this, "lblSubExposure");

    auto *results = new QGroupBox(QStringLiteral("Results"), this);
    auto *resultGrid = new QGridLayout(results);
    row = 0;
    auto addResult = [&](const QString &caption, QLabel *result, const QString &unit) {
        resultGrid->addWidget(plainLabel(caption, results), row, 0);
        // A result without a unit (the verdict, the bin mode) has the unit's room too.
        resultGrid->addWidget(result, row, 1, 1, unit.isEmpty() ? 2 : 1);
        if (!unit.isEmpty()) resultGrid->addWidget(plainLabel(unit, results), row, 2);
        ++row;
    };
    addResult(QStringLiteral("Pixels per FWHM:"), pixelsPerFwhmResult, QStringLiteral("pixels"));
    addResult(QStringLiteral("Sampling:"), verdictResult, QString());
    addResult(QStringLiteral("Best bin mode:"), bestBinResult, QString());
    addResult(QStringLiteral("Barlow or reducer for 2.5 pixels:"), bestFactorResult, QStringLiteral("x"));
    addResult(QStringLiteral("Dawes limit:"), dawesResult, QStringLiteral("arc-seconds"));
    addResult(QStringLiteral("Rayleigh limit:"), rayleighResult, QStringLiteral("arc-seconds"));
    addResult(QStringLiteral("Airy disc:"), airyResult, QStringLiteral("microns"));
    addResult(QStringLiteral("Airy disc:"), airyPixelsResult, QStringLiteral("pixels"));
    addResult(QStringLiteral("Planetary work from:"), planetaryFromResult,
              QStringLiteral("focal ratio (f/)"));
    addResult(QStringLiteral("Planetary work to:"), planetaryToResult, QStringLiteral("focal ratio (f/)"));
    addResult(QStringLiteral("Sky background:"), skyRateResult,
              QStringLiteral("electrons per second per pixel"));
    addResult(QStringLiteral("Sub-exposure:"), subExposureResult, QStringLiteral("seconds"));
    resultGrid->setColumnStretch(2, 1);

    setupLine = plainLabel(QString(), this, "lblAdvisorSetup");
    errorLine = makeErrorLine(this, "lblAdvisorError");
    samplingBar = new SamplingBar(this);
    samplingBar->setObjectName(QStringLiteral("picSampling"));
    samplingBar->setToolTip(
        QStringLiteral("Pixels per FWHM: under-sampled below 2, well sampled from 2 to 3, "
                       "over-sampled above 3"));
    noiseChart = new NoiseChart(this);
    noiseChart->setObjectName(QStringLiteral("chartNoise"));

    auto *left = new QVBoxLayout;
    left->addWidget(inputs);
    left->addWidget(plainLabel(QStringLiteral("Pixels per FWHM:"), this));
    left->addWidget(samplingBar);
    left->addWidget(errorLine);
    left->addStretch(1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(results, 1);
    auto *whole = new QVBoxLayout(this);
    whole->addWidget(setupLine);
    whole->addLayout(columns);
    whole->addWidget(noiseChart, 1);
}

void SamplingAdvisorWindow::connectInputs()
{
    const auto boxes = boxesOf(*this);
    // Only the user's edits go to the store; texts the store sets come back
    // through changed() and must not be taken for typing.
    for (const auto &entry : boxes) {
        const Field field = entry.field;
        connect(entry.box, &QLineEdit::textEdited, this,
                [this, field](const QString &text) { m_settings.setText(field, text); });
        // Typing stays in memory; a box left writes the inputs.
        connect(entry.box, &QLineEdit::editingFinished, &m_settings, &AdvisorSettings::save);
    }
    connect(bortleList, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_settings.setBortleChoice(index); });
    connect(filterList, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_settings.setFilterChoice(index); });
    connect(&m_settings, &AdvisorSettings::changed, this, [this] {
        showInputs();
        recompute();
    });
}

void SamplingAdvisorWindow::showInputs()
{
    const auto boxes = boxesOf(*this);
    // A box being typed in already holds its text: leaving it keeps the cursor.
    for (const auto &entry : boxes) {
        const QString text = m_settings.text(entry.field);
        if (entry.box->text() != text) entry.box->setText(text);
    }
    const QSignalBlocker bortle(bortleList);
    bortleList->setCurrentIndex(m_settings.bortleChoice());
    const QSignalBlocker filter(filterList);
    filterList->setCurrentIndex(m_settings.filterChoice());
}

void SamplingAdvisorWindow::showNoCompleteSetup()
{
    showSetup(std::nullopt);
    m_setupFailed = true;
    recompute();
}

void SamplingAdvisorWindow::showSetup(const std::optional<CurrentSetup> &setup)
{
    m_setupFailed = false;
    if (setup) {
        m_setup = advisorSetupOf(*setup);
        const QString telescope =
            setup->telescopeName.isEmpty() ? QStringLiteral("(typed telescope)") : setup->telescopeName;
        const QString camera =
            setup->cameraName.isEmpty() ? QStringLiteral("(typed camera)") : setup->cameraName;
        setupLine->setText(QStringLiteral("%1 with %2, bin %3")
                               .arg(telescope, camera, optics::binModeText(setup->binFactor)));
    } else {
        m_setup.reset();
        setupLine->setText(QString());
    }
    recompute();
}

void SamplingAdvisorWindow::recompute()
{
    const QLocale locale;
    const optics::AdvisorInputReading reading = optics::readAdvisorInputs(m_settings.texts(), locale);
    if (!reading.inputs) return showReason(reading.reason);
    if (!m_setup && m_setupFailed)
        return showReason(QStringLiteral("The main window has no complete setup: correct the entry its "
                                         "calculation reported."));
    if (!m_setup) return showReason(QStringLiteral("Choose a telescope and a camera in the main window."));
    const optics::AdvisorQuestion question{*m_setup, *reading.inputs};
    const optics::AdvisorOutcome outcome = optics::computeAdvisor(question);
    if (!outcome.results) return showReason(outcome.reason);
    const optics::AdvisorResults &r = *outcome.results;

    const optics::AdvisorShownResults shown = optics::advisorShownResults(question, r, locale);
    const std::pair<QLabel *, const optics::AdvisorShownResult *> labels[] = {
        {pixelsPerFwhmResult, &shown.pixelsPerFwhm},
        {verdictResult, &shown.verdict},
        {bestBinResult, &shown.bestBin},
        {bestFactorResult, &shown.bestFactor},
        {dawesResult, &shown.dawes},
        {rayleighResult, &shown.rayleigh},
        {airyResult, &shown.airy},
        {airyPixelsResult, &shown.airyPixels},
        {planetaryFromResult, &shown.planetaryFrom},
        {planetaryToResult, &shown.planetaryTo},
        {skyRateResult, &shown.skyRate},
        {subExposureResult, &shown.subExposure},
    };
    for (const auto &[label, result] : labels) {
        label->setText(result->text);
        label->setToolTip(plainToolTip(result->toolTip));
    }
    errorLine->setText(QString());

    samplingBar->setPixelsPerFwhm(r.pixelsPerFwhm.toDouble());
    if (r.subExposureSeconds) {
        noiseChart->showCurve(m_setup->readNoiseElectrons->toDouble(), r.skyElectronsPerSecond.toDouble(),
                              reading.inputs->noiseSharePercent.toDouble(), r.subExposureSeconds->toDouble(),
                              shown.subExposure.text);
    } else {
        noiseChart->showNothing(QStringLiteral("No read noise in the catalogue for this camera"));
    }
}

void SamplingAdvisorWindow::showReason(const QString &reason)
{
    for (QLabel *label : resultLabels()) {
        label->setText(QString());
        label->setToolTip(QString());
    }
    errorLine->setText(reason);
    samplingBar->setPixelsPerFwhm(std::nullopt);
    noiseChart->showNothing(QString());
}

QList<QLabel *> SamplingAdvisorWindow::resultLabels() const
{
    return {pixelsPerFwhmResult, verdictResult,     bestBinResult, bestFactorResult,
            dawesResult,         rayleighResult,    airyResult,    airyPixelsResult,
            planetaryFromResult, planetaryToResult, skyRateResult, subExposureResult};
}
