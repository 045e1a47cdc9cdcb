#pragma once
// "Frame from your camera": a frame the user took, read or solved for where it
// points, and what that says about the setup: the real scale, field and
// camera angle, the focal length the telescope really has. The measured focal
// length goes to the main window only when the user asks (focalLengthChosen),
// and the frame can become the framing window's picture (framingRequested).
//
// Where the behaviour lives (ui/planning/frame/):
//   frame_window.cpp   controls, opening a frame, its figures, apply and framing
//   frame_solving.cpp  solving through astrometry.net: progress, Cancel, the result
//   frame_view.cpp     the picture with its north and east marker
//
// Controls and their object names: pathBox txtFramePath, openButton cmdFrameOpen,
// solveButton cmdFrameSolve, solveBar barFrameSolve, cancelButton cmdFrameCancel,
// scaleResult lblFrameScale, fieldResult lblFrameField, angleResult lblFrameAngle,
// centreResult lblFrameCentre, focalLengthResult lblFrameFocalLength,
// versusSetupResult lblFrameVersusSetup, applyButton cmdFrameApply, toFramingButton
// cmdFrameToFraming, statusLine lblFrameStatus, errorLine lblFrameError, view viewFrame.
#include "app/current_setup.h"
#include "app/frame/frame_file.h"
#include "frames/solve_field.h"

#include <QWidget>
#include <optional>

class Platform;
class FrameView;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

class FrameWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, kept by `owner` and closed with it.
    FrameWindow(Platform &platform, QWidget *owner = nullptr);
    ~FrameWindow() override;

    QLineEdit *pathBox = nullptr;
    QPushButton *openButton = nullptr, *solveButton = nullptr, *cancelButton = nullptr;
    QPushButton *applyButton = nullptr, *toFramingButton = nullptr;
    QProgressBar *solveBar = nullptr;
    QLabel *scaleResult = nullptr, *fieldResult = nullptr, *angleResult = nullptr, *centreResult = nullptr;
    QLabel *focalLengthResult = nullptr, *versusSetupResult = nullptr;
    QLabel *statusLine = nullptr, *errorLine = nullptr;
    FrameView *view = nullptr;

    // The main window's setup after each complete calculation pass.
    void setSetup(const CurrentSetup &setup);
    void clearSetup();

    // Opens a frame as Enter in the path box does; false when it could not.
    bool openPath(const QString &path);
    const std::optional<frame::OpenedFrame> &openedFrame() const { return m_frame; }

    // The solver and index files used; those installed unless set (tests).
    void setSolverTools(const frames::SolverTools &tools)
    {
        m_tools = tools;
        m_toolsSet = true;
    }
    bool isSolving() const;

Q_SIGNALS:
    // "Use the measured focal length": the measured effective focal length in
    // millimetres, for the main window to take as its own.
    void focalLengthChosen(double effectiveMillimetres);
    // "Frame on it": a picture of the working folder made of the frame, north
    // up, and the camera's angle, for the framing window.
    void framingRequested(const QString &pictureFileName, double angleDegrees);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // frame_window.cpp
    void buildLayout();
    void connectControls();
    void onOpenClicked();
    void showFrame();
    void showFigures();
    void clearFigures();
    void showProblem(const QString &problem);
    void onApplyClicked();
    void onToFramingClicked();
    void updateButtons();

    // frame_solving.cpp
    void onSolveClicked();
    void onSolveTick();
    void onSolved(const QByteArray &solution, const QString &problem);

    Platform &m_platform;
    std::optional<CurrentSetup> m_setup;
    std::optional<frame::OpenedFrame> m_frame;
    frames::SolverTools m_tools;
    bool m_toolsSet = false;
    frames::FrameSolver *m_solver = nullptr;
    QTimer *m_solveTicker = nullptr;
};
