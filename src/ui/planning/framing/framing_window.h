#pragma once
// "Framing and mosaic": the camera's field, turned to any position angle and
// repeated as a mosaic of panels, over a sky picture of the target, with each
// panel's centre on the sky to take to the telescope. The field of one panel
// is the main window's field of view, followed through setSetup().
//
// Where the behaviour lives (ui/planning/):
//   framing_window.cpp     controls, the setup, typed inputs, the picture list, the mosaic
//   framing_fetch.cpp      "Get sky": a picture of the target fetched for the mosaic
//   framing_export.cpp     the panels as CSV, the picture with outlines as PNG
//   framing_view.cpp       the picture and outlines; dragging, turning, zooming
//   panel_table_model.cpp  the panel table's texts
#include "app/current_setup.h"
#include "app/framing/framing_pictures.h"
#include "optics/mosaic_on_picture.h"
#include "survey/picture_fetch.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class Platform;
class FramingView;
class PanelTableModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;

class FramingWindow : public QWidget {
    Q_OBJECT
public:
    // Asks where to save a file: the dialog's title, the suggested path and the
    // name filter; an empty answer cancels.
    using FileQuestion =
        std::function<QString(const QString &title, const QString &suggestedPath, const QString &filter)>;

    // A window of its own, kept by `owner` and closed with it.
    FramingWindow(Platform &platform, QWidget *owner = nullptr);
    ~FramingWindow() override;

    // Controls. Object names: targetBox txtFramingTarget, surveyList cboFramingSurvey,
    // fetchButton cmdFramingFetch, pictureList cboFramingPicture, pictureWidthBox
    // txtFramingWidth, angleBox txtAngle, panelsAcrossBox spnPanelsAcross, panelsDownBox
    // spnPanelsDown, overlapBox txtOverlap, view viewFraming, fitButton cmdFramingFit,
    // panelTable tblPanels, exportCsvButton cmdExportCsv, exportPngButton cmdExportPng.
    QLineEdit *targetBox = nullptr, *pictureWidthBox = nullptr, *angleBox = nullptr, *overlapBox = nullptr;
    QComboBox *surveyList = nullptr, *pictureList = nullptr;
    QPushButton *fetchButton = nullptr, *cancelButton = nullptr, *fitButton = nullptr;
    QPushButton *exportCsvButton = nullptr, *exportPngButton = nullptr;
    QSpinBox *panelsAcrossBox = nullptr, *panelsDownBox = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *statusLine = nullptr, *fieldLabel = nullptr, *inputHint = nullptr, *mosaicSizeLabel = nullptr;
    QLabel *mosaicCentreLabel = nullptr;
    FramingView *view = nullptr;
    QTableView *panelTable = nullptr;

    // The main window's setup after each complete calculation pass.
    void setSetup(const CurrentSetup &setup);

    // Rereads the working folder's pictures, keeping the chosen one when it is still there.
    void refreshPictureList();

    void setFileQuestion(FileQuestion question) { m_fileQuestion = std::move(question); }
    // How long a download waits for the next part of an answer; 30 seconds unless set.
    void setTimeout(int milliseconds) { m_fetch.setTimeout(milliseconds); }
    bool isBusy() const { return m_fetch.isRunning(); }

    // The mosaic as drawn: its layout, its centre about the picture's centre and
    // the placed panels.
    optics::MosaicLayout layout() const;
    optics::SkyOffset mosaicCentre() const { return m_centre; }
    const optics::PlacedMosaic &placedMosaic() const { return m_placed; }
    // The chosen picture's place on the sky, when remembered.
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
    // framing_window.cpp
    void buildControls();
    void buildLayout();
    void connectControls();
    void choosePicture();
    void showPicture(const QString &fileName);
    void onAngleTyped();
    void onOverlapTyped();
    void onWidthTyped();
    void onInputLeft(QLineEdit *box);
    void onMoveDragged(QPointF delta);
    void onTurnDragged(double degrees);
    void setAngle(double degrees);
    void updateMosaic();
    void restorePlan();
    void showMosaicTexts();
    double pictureWidthArcmin() const;
    QString folderPath(const QString &fileName) const;
    QString mosaicName() const;

    // framing_fetch.cpp
    void fetchPicture();
    void fetchFinished(sky_survey::PictureFetch::Outcome outcome);
    void setBusy(bool busy);

    // framing_export.cpp
    void exportCsv();
    void exportPng();
    QString askFileName(const QString &title, const QString &suffix, const QString &filter);
    bool writeFile(const QString &path, const std::function<bool(QIODevice &)> &write);

    Platform &m_platform;
    FileQuestion m_fileQuestion;
    sky_survey::PictureFetch m_fetch;
    QString m_fetchTarget, m_fetchFileName; // of the picture being fetched
    double m_fetchWidthArcmin = 0;

    std::optional<CurrentSetup> m_setup;
    QImage m_picture;
    QString m_pictureName;
    std::optional<framing::PictureFacts> m_facts;
    PanelTableModel *m_tableModel = nullptr;

    // The last valid typed values; a box left with an invalid text gets them back.
    double m_angle = 0, m_overlap = 10, m_typedWidth = framing::defaultPictureWidthArcmin;
    double m_angleAtDragStart = 0;
    optics::SkyOffset m_centre; // the mosaic's centre about the picture's centre
    optics::PlacedMosaic m_placed;
    bool m_fitPending = true;
    bool m_planRestored = false; // no plan is stored before the stored one is read
};
