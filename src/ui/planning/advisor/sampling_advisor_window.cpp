#include "ui/planning/advisor/sampling_advisor_window.h"

#include "app/advisor/advisor_settings.h"
#include "app/advisor/advisor_setup.h"
#include "app/advisor/one_shot_colour.h"
#include "optics/advisor_text.h"
#include "optics/number_text.h"
#include "ui/common/error_line.h"
#include "ui/common/fit_scroll_area.h"
#include "ui/common/form_rows.h"
#include "ui/common/plain_label.h"
#include "ui/common/plain_tool_tip.h"
#include "ui/common/unit_words.h"
#include "ui/common/window_font.h"
#include "ui/common/window_keys.h"
#include "ui/planning/advisor/noise_chart.h"
#include "ui/planning/advisor/read_noise_input.h"
#include "ui/planning/advisor/sampling_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

namespace {

using Field = AdvisorSettings::Field;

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

// "Bortle 3: Rural sky, about 21.5 mag per square arc-second".
QString bortleToolTip(const optics::BortleChoice &choice)
{
    if (!choice.skyBrightness) return QStringLiteral("The sky brightness you typed, not a Bortle class");
    return QStringLiteral("%1: %2, about %3 %4")
        .arg(choice.caption, choice.description, optics::formatNumber(*choice.skyBrightness, QLocale()),
             unit_words::skyBrightness());
}

} // namespace

SamplingAdvisorWindow::SamplingAdvisorWindow(AdvisorSettings &settings, ReadNoiseStore &readNoise,
                                             QWidget *owner)
    : QWidget(owner, Qt::Window), m_settings(settings), m_readNoise(readNoise)
{
    setUpWindow(this, "frmAdvisor", QStringLiteral("Sampling and exposure"));
    buildLayout();
    showInputs();
    connectInputs();
    recompute();
}

void SamplingAdvisorWindow::buildLayout()
{
    auto *controls = new QWidget(this);
    QGroupBox *inputs = buildInputsGroup(controls);
    QGroupBox *results = buildResultsGroup(controls);

    setupLine = plainLabel(QString(), controls, "lblAdvisorSetup");
    errorLine = makeErrorLine(controls, "lblAdvisorError");
    samplingBar = new SamplingBar(controls);
    samplingBar->setObjectName(QStringLiteral("picSampling"));
    samplingBar->setToolTip(plainToolTip(
        QStringLiteral("Where the pixels per FWHM lie: under-sampled below 2 (stars look blocky; bin less "
                       "or use a Barlow), well sampled from 2 to 3, over-sampled above 3 (bin more or use "
                       "a reducer)")));
    noiseChart = new NoiseChart(controls);
    noiseChart->setObjectName(QStringLiteral("chartNoise"));
    // A picture, not a control: Tab passes it by.
    noiseChart->setFocusPolicy(Qt::NoFocus);

    auto *left = new QVBoxLayout;
    left->addWidget(inputs);
    left->addWidget(plainLabel(QStringLiteral("Pixels per FWHM:"), controls));
    left->addWidget(samplingBar);
    left->addWidget(errorLine);
    left->addStretch(1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(results, 1);
    auto *inside = new QVBoxLayout(controls);
    inside->addWidget(setupLine);
    inside->addLayout(columns);
    inside->addWidget(noiseChart, 1);
    // In a window too short for everything the chart shrinks first; then the
    // whole scrolls.
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(new FitScrollArea(controls, this));

    // Tab goes down the inputs in the order they are shown.
    window_keys::tabInOrder({seeingBox, bortleList, skyBox, filterList, bandwidthBox, quantumEfficiencyBox,
                             readNoiseInput->readNoiseBox, oneShotColourBox, obstructionBox, noiseShareBox});
}

QGroupBox *SamplingAdvisorWindow::buildInputsGroup(QWidget *parent)
{
    using namespace unit_words;
    seeingBox = numberBox(parent, "txtSeeing");
    skyBox = numberBox(parent, "txtSky");
    bandwidthBox = numberBox(parent, "txtBandwidth");
    quantumEfficiencyBox = numberBox(parent, "txtQE");
    obstructionBox = numberBox(parent, "txtObstruction");
    noiseShareBox = numberBox(parent, "txtNoiseShare");
    bortleList = new QComboBox(parent);
    bortleList->setObjectName(QStringLiteral("cboBortle"));
    for (const optics::BortleChoice &choice : optics::bortleChoices()) {
        bortleList->addItem(choice.caption);
        bortleList->setItemData(bortleList->count() - 1, plainToolTip(bortleToolTip(choice)),
                                Qt::ToolTipRole);
    }
    filterList = new QComboBox(parent);
    filterList->setObjectName(QStringLiteral("cboFilter"));
    for (const optics::FilterChoice &filter : optics::filterChoices())
        filterList->addItem(filter.caption);
    readNoiseInput = new ReadNoiseInput(m_readNoise, parent);
    oneShotColourBox = new QCheckBox(QStringLiteral("One-shot colour camera"), parent);
    oneShotColourBox->setObjectName(QStringLiteral("chkOneShotColour"));

    auto *inputs = new QGroupBox(QStringLiteral("Sky, filter and camera"), parent);
    FormRows inputRows(inputs);
    inputRows.add(QStringLiteral("Seeing (FWHM):"), seeingBox, arcSeconds(),
                  QStringLiteral("How much the air blurs a star at your site: the width of its image at half "
                                 "its peak brightness (FWHM). Type 0.1 to 20 arc-seconds; 2 to 3 is usual."));
    inputRows.add(QStringLiteral("Bortle class:"), bortleList, QString(),
                  QStringLiteral("How dark your sky is, from Bortle 1 (the darkest sites) to Bortle 9 (inner "
                                 "cities); a class fills in its sky brightness. \u201cCustom\u201d keeps the "
                                 "sky brightness typed below."));
    inputRows.add(QStringLiteral("Sky brightness:"), skyBox, skyBrightness(),
                  QStringLiteral("The sky's brightness as a sky quality meter reads it: a higher figure is "
                                 "a darker sky. Type 14 to 23 %1.")
                      .arg(skyBrightness()));
    inputRows.add(QStringLiteral("Filter:"), filterList, QString(),
                  QStringLiteral("The filter in front of the camera; each fills in its bandwidth. "
                                 "\u201cCustom\u201d keeps the bandwidth typed below."));
    inputRows.add(
        QStringLiteral("Bandwidth:"), bandwidthBox, nanometres(),
        QStringLiteral("The width of the filter's pass band. Type 1 to 1000 %1.").arg(nanometres()));
    inputRows.add(QStringLiteral("Quantum efficiency:"), quantumEfficiencyBox, percent(),
                  QStringLiteral("The share of the light the camera turns into electrons in the filter's "
                                 "band. Type 1 to 100 %1.")
                      .arg(percent()));
    // The read-noise box carries its own tool tip.
    inputRows.add(QStringLiteral("Read noise:"), readNoiseInput);
    inputRows.add(
        QStringLiteral("Colour:"), oneShotColourBox, QString(),
        QStringLiteral("Tick for a colour camera with a Bayer filter (\u201cMC\u201d cameras, DSLR "
                       "and mirrorless bodies): each pixel sees one colour, about a third of the sky, "
                       "so the sky background is divided by %1 and the subs grow about three times "
                       "as long. Remembered for each camera.")
            .arg(optics::colourSkyDivisor));
    inputRows.add(QStringLiteral("Central obstruction:"), obstructionBox,
                  percent() + QStringLiteral(" of the aperture"),
                  QStringLiteral("The secondary mirror's diameter as a share of the aperture's: 0 for a "
                                 "refractor. Type 0 to 90 %1.")
                      .arg(percent()));
    inputRows.add(QStringLiteral("Read noise may add:"), noiseShareBox,
                  percent() + QStringLiteral(" to the total noise"),
                  QStringLiteral("How much the camera's read noise may add to the noise of a sub: a smaller "
                                 "share asks for longer subs. Type 0.1 to 100 %1; 5 is usual.")
                      .arg(percent()));
    return inputs;
}

QGroupBox *SamplingAdvisorWindow::buildResultsGroup(QWidget *parent)
{
    using namespace unit_words;
    pixelsPerFwhmResult = resultLabel(parent, "lblPixelsPerFwhm");
    verdictResult = resultLabel(parent, "lblSamplingVerdict");
    bestBinResult = resultLabel(parent, "lblBestBin");
    bestFactorResult = resultLabel(parent, "lblBestFactor");
    dawesResult = resultLabel(parent, "lblDawes");
    rayleighResult = resultLabel(parent, "lblRayleigh");
    airyResult = resultLabel(parent, "lblAiry");
    airyPixelsResult = resultLabel(parent, "lblAiryPixels");
    planetaryFromResult = resultLabel(parent, "lblPlanetaryFrom");
    planetaryToResult = resultLabel(parent, "lblPlanetaryTo");
    skyRateResult = resultLabel(parent, "lblSkyRate");
    subExposureResult = resultLabel(parent, "lblSubExposure");

    auto *results = new QGroupBox(QStringLiteral("Results"), parent);
    FormRows resultRows(results);
    const QString focalRatio = QStringLiteral("focal ratio (f/)");
    resultRows.add(QStringLiteral("Pixels per FWHM:"), pixelsPerFwhmResult, pixels());
    resultRows.add(QStringLiteral("Sampling:"), verdictResult);
    resultRows.add(QStringLiteral("Best bin mode:"), bestBinResult);
    resultRows.add(QStringLiteral("Barlow or reducer for 2.5 pixels:"), bestFactorResult,
                   QStringLiteral("x"));
    resultRows.add(QStringLiteral("Dawes limit:"), dawesResult, arcSeconds());
    resultRows.add(QStringLiteral("Rayleigh limit:"), rayleighResult, arcSeconds());
    resultRows.add(QStringLiteral("Airy disc:"), airyResult, microns());
    resultRows.add(QStringLiteral("Airy disc:"), airyPixelsResult, pixels());
    resultRows.add(QStringLiteral("Planetary work from:"), planetaryFromResult, focalRatio);
    resultRows.add(QStringLiteral("Planetary work to:"), planetaryToResult, focalRatio);
    resultRows.add(QStringLiteral("Sky background:"), skyRateResult, electronsPerSecondPerPixel());
    resultRows.add(QStringLiteral("Sub-exposure:"), subExposureResult, seconds());
    return results;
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
    connect(readNoiseInput, &ReadNoiseInput::changed, this, &SamplingAdvisorWindow::recompute);
    // A click by the user is remembered for the camera; the store's change
    // comes back to show it.
    connect(oneShotColourBox, &QCheckBox::clicked, this, [this](bool checked) {
        if (m_colour) m_colour->setColour(m_cameraName, checked);
        recompute();
    });
}

void SamplingAdvisorWindow::setOneShotColourStore(OneShotColourStore &store)
{
    m_colour = &store;
    connect(&store, &OneShotColourStore::changed, this, [this] {
        showOneShotColour();
        recompute();
    });
    showOneShotColour();
    recompute();
}

void SamplingAdvisorWindow::showOneShotColour()
{
    oneShotColourBox->setEnabled(m_setup.has_value());
    if (!m_setup) return;
    oneShotColourBox->setChecked(m_colour ? m_colour->isColour(m_cameraName)
                                          : looksOneShotColour(m_cameraName));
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
        readNoiseInput->showCamera(setup->cameraName, setup->readNoise);
        m_cameraName = setup->cameraName;
    } else {
        m_setup.reset();
        setupLine->setText(QString());
        readNoiseInput->showNoCamera();
    }
    showOneShotColour();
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
    if (!readNoiseInput->reason().isEmpty()) return showReason(readNoiseInput->reason());
    optics::AdvisorSetup setup = *m_setup;
    setup.readNoiseElectrons = readNoiseInput->figure();
    setup.oneShotColour = oneShotColourBox->isChecked();
    const optics::AdvisorQuestion question{setup, *reading.inputs};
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
        noiseChart->showCurve(setup.readNoiseElectrons->toDouble(), r.skyElectronsPerSecond.toDouble(),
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
