#pragma once
// "Framing and mosaic": the camera's field, turned to any position angle and
// repeated as a mosaic of panels, over a sky picture of the target, with each
// panel's centre on the sky to take to the telescope. The field of one panel
// is the main window's field of view, followed through setSetup().
//
// Where the behaviour lives (ui/planning/):
//   framing_window.cpp     controls, the setup, typed inputs, the picture list, the mosaic
//   framing_layout.cpp     where the controls stand, their Tab order and tool tips
//   framing_centre.cpp     where a picture lies on the sky: remembered, named or typed
//   framing_fetch.cpp      "Get sky": a picture of the target fetched for the mosaic
//   framing_export.cpp     the panels as CSV, the picture with outlines as PNG
//   framing_objects.cpp    a catalogue object to frame; catalogue objects outlined on the picture
//   framing_view.cpp       the picture and outlines; dragging, turning, zooming
//   panel_table_model.cpp  the panel table's texts
#include "app/current_setup.h"
#include "app/framing/framing_pictures.h"
#include "app/framing/object_outlines.h"
#include "app/framing/picture_centre.h"
#include "app/framing/sequencer_csv.h"
#include "app/framing/typed_figure.h"
#include "optics/mosaic_on_picture.h"
#include "ui/common/sky_fetch_widget.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class Platform;
class FramingView;
class HeldFigures;
class PanelTableModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
namespace sky {
class DeepSkyCatalogue;
}

class FramingWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, kept by `owner` and closed with it.
    FramingWindow(Platform &platform, QWidget *owner = nullptr);
    ~FramingWindow() override;

    // Controls. The fetcher's: targetBox txtFramingTarget, surveyList cboFramingSurvey,
    // fetchButton cmdFramingFetch, progressBar prgFramingFetch, cancelButton cmdFramingCancel,
    // statusLine lblFramingStatus, foundLine lblFramingTargetFound; the window's own: pictureList
    // cboFramingPicture, pictureWidthBox txtFramingWidth, centreBox txtFramingCentre, angleBox txtAngle,
    // panelsAcrossBox spnPanelsAcross, panelsDownBox spnPanelsDown, overlapBox txtOverlap, view viewFraming,
    // fitButton cmdFramingFit, panelTable tblPanels, exportCsvButton cmdExportCsv, exportPngButton
    // cmdExportPng, exportSequencerButton cmdFramingExportSequencer, importButton cmdFramingImport,
    // outlinesBox chkOutlines, outlineMagnitudeBox txtOutlineMagnitude.
    SkyFetchWidget *fetcher = nullptr;
    QLineEdit *targetBox = nullptr, *pictureWidthBox = nullptr, *angleBox = nullptr, *overlapBox = nullptr;
    QLineEdit *outlineMagnitudeBox = nullptr, *centreBox = nullptr;
    QCheckBox *outlinesBox = nullptr;
    QComboBox *surveyList = nullptr, *pictureList = nullptr;
    QPushButton *fetchButton = nullptr, *cancelButton = nullptr, *fitButton = nullptr;
    QPushButton *exportCsvButton = nullptr, *exportPngButton = nullptr;
    QPushButton *exportSequencerButton = nullptr, *importButton = nullptr;
    QSpinBox *panelsAcrossBox = nullptr, *panelsDownBox = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *statusLine = nullptr, *fieldLabel = nullptr, *inputHint = nullptr, *mosaicSizeLabel = nullptr;
    QLabel *mosaicCentreLabel = nullptr;
    FramingView *view = nullptr;
    QTableView *panelTable = nullptr;

    // The main window's setup after each complete calculation pass.
    void setSetup(const CurrentSetup &setup);
    // The main window's last pass failed: no field until one succeeds.
    void clearSetup();

    // Rereads the working folder's pictures, keeping the chosen one when it is still there.
    void refreshPictureList();
    // Shows a picture of the working folder (one whose place on the sky is
    // remembered, such as a solved frame turned north up) with the panels
    // turned to the camera's angle.
    void showPictureAt(const QString &fileName, double angleDegrees);

    // The catalogue whose objects are outlined on pictures with known
    // coordinates; read at the first such picture. It outlives the window.
    void setDeepSkyCatalogue(sky::DeepSkyCatalogue *catalogue);
    // Frames a catalogue object: its name as the target, the angle and the
    // panels given, over a picture of the folder that shows it, or else with
    // "Get sky" offered for it.
    void frameTarget(const QString &name, const optics::SkyPosition &position, double angleDegrees,
                     int across, int down);

    // How long a download waits for the next part of an answer; 30 seconds unless set.
    void setTimeout(int milliseconds) { fetcher->setTimeout(milliseconds); }
    bool isBusy() const { return fetcher->isBusy(); }

    // The mosaic as drawn: its layout, its centre about the target's place (or,
    // without a target, about the picture's centre) and the placed panels.
    optics::MosaicLayout layout() const;
    optics::SkyOffset mosaicCentre() const { return m_centre; }
    const optics::PlacedMosaic &placedMosaic() const { return m_placed; }
    // Where the target box's text lies on the sky, when it names a place.
    const std::optional<optics::SkyPosition> &targetPosition() const { return m_targetSky; }
    // The sky the panels are drawn on: the chosen picture when it covers the
    // mosaic's centre, else a plain sky about the target.
    const optics::SkyPicture &skyFrame() const { return m_frame; }
    bool showsPlainSky() const { return m_plainSky; }
    // The chosen picture's place on the sky and its width, when its centre is
    // known: remembered for a fetched picture, named by its file name, or typed.
    const std::optional<framing::PictureFacts> &pictureFacts() const { return m_facts; }
    const QImage &picture() const { return m_picture; }

    // Stores the plan (target, picture, centre, angle, panels, overlap) for the
    // next run; the window stores it itself when it closes.
    void savePlan();

Q_SIGNALS:
    // A fetched picture was saved in the working folder under this name.
    void pictureSaved(const QString &fileName);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // framing_layout.cpp
    void buildLayout();
    void setTabOrderAsShown();
    void setToolTips();

    // framing_window.cpp
    void buildControls();
    void connectControls();
    void choosePicture();
    void showPicture(const QString &fileName);
    void onAngleTyped();
    void onOverlapTyped();
    void onWidthTyped();
    void onInputLeft(QLineEdit *box);
    void onPanelsLeft();
    // The error line: each box whose text cannot be used, kept as typed, and
    // the value the mosaic keeps meanwhile.
    void showInputProblems();
    void onMoveDragged(QPointF delta);
    void onTurnDragged(double degrees);
    void setAngle(double degrees);
    void updateMosaic();
    // The sky the view shows for the mosaic's centre: the picture, or a plain
    // sky with the grid; redrawn only when it changes.
    void chooseFrame(const optics::MosaicLayout &shape);
    // The mosaic's centre about the frame's centre.
    optics::SkyOffset centreOnFrame() const;
    void restorePlan();
    void showMosaicTexts();
    // The window's own notes on the picture and the mosaic in the status line,
    // unless it tells something else (a fetch, a failure).
    void showNotes();
    double pictureWidthArcmin() const;
    QString folderPath(const QString &fileName) const;
    QString mosaicName() const;

    // framing_centre.cpp
    void updatePictureFacts();
    void onCentreEntered();
    // Places the target box's text on the sky: coordinates, a catalogue
    // object, or a name a fetch or an import placed. A change the user made
    // waits for the catalogue, starts the mosaic on the target and chooses a
    // picture that shows it.
    void placeTarget(bool userChange);
    sky::NameLookup catalogueLookup(bool waitForReading);
    void onCatalogueLoaded();

    // framing_fetch.cpp
    SkyFetchWidget::Request fetchRequest(const QString &target, const sky_survey::Survey &survey);
    void onPictureFetched(const QString &fileName, const sky_survey::SkyPosition &centre);

    // framing_objects.cpp
    void updateOutlines();
    void onOutlineMagnitudeTyped();
    QString pictureShowing(const optics::SkyPosition &position, const sky::NameLookup &lookup) const;

    // framing_sequencer.cpp
    void exportSequencer();
    void importSequencer();
    // Rebuilds the mosaic a file describes; says what it had to change.
    void showImportedMosaic(const framing::SequencerMosaic &mosaic, QStringList &notes);

    // framing_export.cpp
    void exportCsv();
    void exportPng();
    QString suggestedExportPath(const QString &suffix) const;

    Platform &m_platform;
    double m_fetchWidthArcmin = 0; // of the picture being fetched

    std::optional<CurrentSetup> m_setup;
    std::optional<optics::SkyPosition> m_targetSky;
    QString m_placedTarget;                            // the text m_targetSky was found for
    QString m_targetNote;                              // why the target has no place, or a limit it meets
    QHash<QString, optics::SkyPosition> m_placedNames; // names only a fetch or an import placed
    QString m_fetchTarget;                             // of the picture being fetched
    optics::SkyPicture m_frame;
    bool m_plainSky = false;
    double m_plainWidthArcmin = 0;
    QString m_frameNote;      // says when no picture shows the target
    bool m_frameStale = true; // the view's picture, grid and outlines need drawing again
    bool m_dragging = false;
    bool m_setupFailed = false;
    QImage m_picture;
    QString m_pictureName;
    std::optional<framing::PictureFacts> m_facts;
    bool m_widthRemembered = false; // a fetched picture's width, which typing does not change
    QString m_pictureNote;          // what is missing to place the picture on the sky
    QString m_shownNotes;           // the notes the status line shows
    PanelTableModel *m_tableModel = nullptr;

    // The values in use: what a box holds when it can be used, else the value
    // before the number being typed was begun (never a prefix of a wrong one).
    double m_angle = 0, m_overlap = 10, m_typedWidth = framing::defaultPictureWidthArcmin;
    framing::TypedFigure m_angleTyping{0}, m_overlapTyping{10},
        m_widthTyping{framing::defaultPictureWidthArcmin};
    double m_angleAtDragStart = 0;
    optics::SkyOffset m_centre; // the mosaic's centre about the target, else the picture's centre
    optics::PlacedMosaic m_placed;
    bool m_fitPending = true;
    QPointer<sky::DeepSkyCatalogue> m_deepSky;
    double m_outlineMagnitude = framing::defaultOutlineMagnitude;
    HeldFigures *m_figures = nullptr; // the outline magnitude as typed, until it is stored
    bool m_planRestored = false;      // no plan is stored before the stored one is read
    // A panel size read from a file, in use until the main window's field changes.
    std::optional<std::pair<double, double>> m_importedPanel;
};
