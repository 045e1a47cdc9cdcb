#pragma once
// The main window. Its controls carry their design names (as object names
// too), and its handlers are named after control and event.
//
// Where the behaviour lives:
//   app/main_window_layout.cpp    controls, menus, fonts and places
//   app/startup.cpp, shutdown.cpp start-up sequence, settings at exit
//   ui/main/form1_wiring.cpp      signals -> handlers, key and focus events
//   ui/main/calculation_pass.cpp  runCalculation, the one calculation pass
//   ui/main/telescope_inputs.cpp  apertureBox/focalRatioBox/barlowBox/focalLengthBox rules, Recalc
//   ui/main/camera_inputs.cpp     pixelWidthBox/pixelHeightBox/arrayWidthBox/arrayHeightBox rules, bin mode
//   ui/main/selection.cpp         telescopeList/cameraList selection and keys
//   ui/main/recent_lists.cpp      recentTelescopeList/recentCameraList and their buttons
//   ui/main/units.cpp             "Use inches for all"
//   ui/main/commands.cpp          Save, Add, links, Barlow reset option
//   ui/main/removal.cpp           the two Remove buttons
//   ui/main/fov_commands.cpp      field-of-view menu items, resize, focus
//   ui/main/picture_list.cpp      sky picture list skyPictureList
//
// Setting a box's text or a list's selection from code runs that control's
// handler at once, nested, as a user's change would. Programmatic selections
// go through selectIndex(), which runs the click handler exactly once.
#include "app/app_state.h"
#include "ui/common/widgets.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <future>
#include <utility>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class Platform;
class FieldOfViewWindow;
class SplashWindow;
class DecimalSeparatorDialog;
namespace optics {
class Decimal;
class Failure;
} // namespace optics

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Platform &platform, AppState &state, QWidget *parent = nullptr);
    ~MainWindow() override;

    Platform &platform() { return m_platform; }
    AppState &state() { return m_state; }

    // --- Controls, by design name -------------------------------------
    ClickLabel *titleLink = nullptr, *errorLink = nullptr;
    QLabel *telescopeCaption = nullptr, *apertureCaption = nullptr, *focalRatioCaption = nullptr, *fPrefixCaption = nullptr, *barlowCaption = nullptr;
    QLabel *focalLengthResult = nullptr, *focalRatioResult = nullptr, *focalLengthCaption = nullptr, *nativeFocalLengthLabel = nullptr, *cameraCaption = nullptr;
    QLabel *pixelSizeCaption = nullptr, *pixelSizeTimes = nullptr, *arraySizeCaption = nullptr, *arraySizeTimes = nullptr, *binModeCaption = nullptr;
    QLabel *chipSizeCaption = nullptr, *chipSizeResult = nullptr, *imageScaleCaption = nullptr, *imageScaleResult = nullptr, *fieldOfViewCaption = nullptr;
    QLabel *fieldOfViewResult = nullptr, *exposureTargetCaption = nullptr, *exposureTargetResult = nullptr, *focusZoneCaption = nullptr, *focusZoneResult = nullptr;
    QLabel *chipOutline = nullptr, *filmDiagramCaption = nullptr, *recentCaption = nullptr, *versionLabel = nullptr;
    QComboBox *telescopeList = nullptr, *cameraList = nullptr, *binModeList = nullptr, *skyPictureList = nullptr;
    QComboBox *recentTelescopeList = nullptr, *recentCameraList = nullptr;
    QLineEdit *apertureBox = nullptr, *barlowBox = nullptr, *pixelWidthBox = nullptr, *pixelHeightBox = nullptr, *focalRatioBox = nullptr;
    QLineEdit *arrayWidthBox = nullptr, *arrayHeightBox = nullptr, *focalLengthBox = nullptr;
    QPushButton *calculateButton = nullptr, *exitButton = nullptr, *saveScaleButton = nullptr, *clearRecentTelescopesButton = nullptr;
    QPushButton *clearRecentCamerasButton = nullptr, *nextRecentTelescopeButton = nullptr, *nextRecentCameraButton = nullptr, *previousRecentTelescopeButton = nullptr;
    QPushButton *previousRecentCameraButton = nullptr, *regionalButton = nullptr, *addCameraButton = nullptr, *addTelescopeButton = nullptr;
    QPushButton *recalcButton = nullptr, *removeTelescopeButton = nullptr, *removeCameraButton = nullptr;
    QFrame *adjustOptionFrame = nullptr;
    QRadioButton *apertureAdjustOption = nullptr, *ratioAdjustOption = nullptr;
    QCheckBox *linkPixelSizeCheck = nullptr, *linkArraySizeCheck = nullptr;
    PictureBox *linkMarkPicture = nullptr, *filmStripPicture = nullptr, *filmFramePicture = nullptr;
    QFrame *cameraRule = nullptr, *focalLengthRule = nullptr, *columnRule = nullptr, *recentRule = nullptr, *titleRule = nullptr;
    QMenu *fileMenu = nullptr, *settingsMenu = nullptr, *viewMenu = nullptr, *helpMenu = nullptr;
    QAction *exitAction = nullptr, *resetBarlowAction = nullptr, *inchesAction = nullptr, *rotateAction = nullptr;
    QAction *enlargeAction = nullptr, *recenterAction = nullptr, *showFieldOfViewAction = nullptr, *aboutAction = nullptr;
    QAction *getSkyPictureAction = nullptr;

    // --- Window events ---------------------------------------------------
    void startUp();   // runs the start-up sequence
    void shutDown(); // saves the settings and ends the program
    void onWindowStateChanged();
    void onMouseOverWindow();

    // --- Calculation pass and shared procedures --------------------------
    void runCalculation(); // raises optics::Failure to its caller
    void applyUnits();
    void recentreFieldOutline();
    // Steps of the pass that need the windows: the overlay on the
    // field-of-view window (field of view in arc-minutes, unrounded) and the
    // chip drawn against the 35 mm frame.
    void layoutFieldOfView(const optics::Decimal &fovWidth, const optics::Decimal &fovHeight);
    void drawChipDiagram();

    // --- Telescope inputs -------------------------------------------------
    void onApertureChanged();
    void onFocalRatioChanged();
    void onBarlowChanged();
    void onFocalLengthChanged();
    void onApertureLeft();
    void onFocalRatioLeft();
    void onBarlowLeft();
    void onFocalLengthLeft();
    void onRecalcClicked();

    // --- Camera inputs ----------------------------------------------------
    void onPixelWidthChanged();
    void onPixelHeightChanged();
    void onArrayWidthChanged();
    void onArrayHeightChanged();
    void onPixelWidthLeft();
    void onPixelHeightLeft();
    void onArrayWidthLeft();
    void onArrayHeightLeft();
    void onBinModeChosen();

    // --- Selection --------------------------------------------------------
    void onTelescopeChosen();
    void onCameraChosen();
    void onTelescopeListKey(int keyCode, int shift);
    void onCameraListKey(int keyCode, int shift);

    // --- Recent lists -----------------------------------------------------
    void onRecentTelescopeChosen();
    void onRecentCameraChosen();
    void onClearRecentTelescopes();
    void onClearRecentCameras();
    void onNextRecentTelescope();
    void onNextRecentCamera();
    void onPreviousRecentTelescope();
    void onPreviousRecentCamera();

    // --- Commands and links ----------------------------------------------
    void onExitClicked();
    void onSaveScaleClicked();
    void onRegionalClicked();
    void onAddCameraClicked();
    void onAddTelescopeClicked();
    void onRemoveTelescopeClicked();
    void onRemoveCameraClicked();
    void onTitleClicked();
    void onErrorLineClicked();

    // --- Menus --------------------------------------------------------------
    void onExitChosen();
    void onResetBarlowChosen();
    void onInchesChosen();
    void onRotateChosen();
    void onEnlargeChosen();
    void onRecenterChosen();
    void onShowFieldOfViewChosen();
    void onGetSkyPictureChosen(); // ui/main/sky_picture_command.cpp
    void onAboutChosen();

    // --- Sky pictures -----------------------------------------------------
    void fillSkyPictureList(const QString &folder);
    // Start-up only: begins decoding, on another thread, the picture at
    // `position` of the folder's list, which start-up is about to show, and
    // lets go of a decoding nobody took.
    void prefetchPicture(const QString &folder, int position);
    void dropPicturePrefetch();
    void onSkyPictureChosen();

    // --- Helpers shared by the handlers ----------------------------------
    // Sets a list's selection from code and runs its click handler once,
    // also when the position is already selected.
    void selectIndex(QComboBox *list, int index);
    // Adds or removes list entries without running any handler.
    void addEntry(QComboBox *list, const QString &text);
    void insertEntry(QComboBox *list, int index, const QString &text);
    void removeEntry(QComboBox *list, int index);
    void clearEntries(QComboBox *list);
    // The click handler of a list, for selectIndex and the signal wiring.
    std::function<void()> clickHandlerOf(QComboBox *list);

    // The error line after a failure, and the report "<prefix><n> - <text>".
    static constexpr const char *errorLineText = "Error occured; values may be invalid.";
    void reportFailure(const QString &prefix, const optics::Failure &failure);
    // Runs a handler for a caller with no trap of its own: a failure is
    // reported with the error line and "An invalid entry has generated an error: ".
    void runUntrapped(const std::function<void()> &handler);

    // The field-of-view window, created hidden at first use.
    FieldOfViewWindow *fieldOfViewWindow();
    bool hasFieldOfViewWindow() const { return !m_fieldOfView.isNull(); }
    // Called by FieldOfViewWindow when the user closes it.
    void onFieldOfViewClosed();

    // The splash window's status line; harmless when it is gone.
    void setSplashStatus(const QString &text);
    // A splash window whose closing shows this window and the field of view.
    SplashWindow *makeSplash();
    void setSplash(SplashWindow *splash);
    SplashWindow *splash() const;

    // The field-of-view window's position in twips, also after it was closed.
    QPoint fieldOfViewPositionTwips() const;
    // The main window's outer size in twips.
    double widthTwips() const;
    double heightTwips() const;

    // Set once shutDown has run, so that it runs only once.
    bool isShutDown() const { return m_shutDown; }

Q_SIGNALS:
    // Emitted when the program is to end (after the settings were saved).
    void endProgram();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void buildMenus();
    void connectHandlers();

    Platform &m_platform;
    AppState &m_state;
    QPointer<FieldOfViewWindow> m_fieldOfView;
    QPointer<SplashWindow> m_splash;
    QPointer<DecimalSeparatorDialog> m_separatorDialog; // hidden, not closed, between showings
    int m_programmaticSelection = 0;
    bool m_shutDown = false;
    QPoint m_lastFieldOfViewPosition{-1, -1}; // twips, kept when the user closes it
    QString m_prefetchPath;
    std::future<std::pair<QImage, QString>> m_prefetchedPicture; // the picture and why it failed

    friend void runStartUp(MainWindow &form);
};
