#pragma once
// The sampling and exposure advisor: is the setup matched to the seeing, and
// how long should each sub be under this sky? Follows the setup the main
// window publishes and the shared advisor inputs, and recomputes every result
// at once on any change; a typed figure it cannot use is named in the error
// line and leaves the results empty, without any message box.
//
// Controls and their object names:
//   window frmAdvisor
//   seeingBox txtSeeing   bortleList cboBortle   skyBox txtSky   filterList cboFilter
//   bandwidthBox txtBandwidth   quantumEfficiencyBox txtQE   obstructionBox txtObstruction
//   noiseShareBox txtNoiseShare   errorLine lblAdvisorError   setupLine lblAdvisorSetup
//   readNoiseInput: txtReadNoise and its caption lblReadNoiseSource
//   oneShotColourBox chkOneShotColour
//   pixelsPerFwhmResult lblPixelsPerFwhm   verdictResult lblSamplingVerdict
//   bestBinResult lblBestBin   bestFactorResult lblBestFactor   dawesResult lblDawes
//   rayleighResult lblRayleigh   airyResult lblAiry   airyPixelsResult lblAiryPixels
//   planetaryFromResult lblPlanetaryFrom   planetaryToResult lblPlanetaryTo
//   skyRateResult lblSkyRate   subExposureResult lblSubExposure
//   samplingBar picSampling   noiseChart chartNoise
#include "app/current_setup.h"
#include "optics/advisor.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class AdvisorSettings;
class OneShotColourStore;
class QCheckBox;
class NoiseChart;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class ReadNoiseInput;
class ReadNoiseStore;
class SamplingBar;

class SamplingAdvisorWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own above `owner`, showing the inputs held by `settings`
    // and the read noise typed for each camera, held by `readNoise`.
    SamplingAdvisorWindow(AdvisorSettings &settings, ReadNoiseStore &readNoise, QWidget *owner);

    QLineEdit *seeingBox = nullptr, *skyBox = nullptr, *bandwidthBox = nullptr,
              *quantumEfficiencyBox = nullptr;
    QLineEdit *obstructionBox = nullptr, *noiseShareBox = nullptr;
    QComboBox *bortleList = nullptr, *filterList = nullptr;
    ReadNoiseInput *readNoiseInput = nullptr;
    // Ticked for a one-shot colour camera, remembered per camera.
    QCheckBox *oneShotColourBox = nullptr;
    QLabel *errorLine = nullptr, *setupLine = nullptr;
    QLabel *pixelsPerFwhmResult = nullptr, *verdictResult = nullptr, *bestBinResult = nullptr;
    QLabel *bestFactorResult = nullptr, *dawesResult = nullptr, *rayleighResult = nullptr;
    QLabel *airyResult = nullptr, *airyPixelsResult = nullptr, *planetaryFromResult = nullptr;
    QLabel *planetaryToResult = nullptr, *skyRateResult = nullptr, *subExposureResult = nullptr;
    SamplingBar *samplingBar = nullptr;
    NoiseChart *noiseChart = nullptr;

    // The main window's setup after a calculation pass; nothing before the first.
    void showSetup(const std::optional<CurrentSetup> &setup);
    // The main window's last pass failed: no figures until one succeeds.
    void showNoCompleteSetup();
    // Reads the inputs and writes every result, the bar and the chart.
    void recompute();
    // Where the one-shot colour mark of each camera is kept; without it, the
    // camera's name decides and nothing is remembered.
    void setOneShotColourStore(OneShotColourStore &store);

private:
    void buildLayout();
    QGroupBox *buildInputsGroup(QWidget *parent);
    QGroupBox *buildResultsGroup(QWidget *parent);
    void connectInputs();
    void showInputs(); // the held inputs into the boxes and lists
    void showReason(const QString &reason);
    void showOneShotColour();
    QList<QLabel *> resultLabels() const;

    AdvisorSettings &m_settings;
    ReadNoiseStore &m_readNoise;
    std::optional<optics::AdvisorSetup> m_setup;
    QString m_cameraName; // of the setup shown
    QPointer<OneShotColourStore> m_colour;
    bool m_setupFailed = false;
};
