#pragma once
// The main window: telescope and camera inputs on the left, results and the
// chip-versus-film drawing on the right, recent equipment below. Every change
// of an input ends in one calculation pass, after which the window publishes
// the current setup for the other windows.
//
// Where the behaviour lives (ui/main/):
//   main_window.cpp            construction, list helpers, failure reports, window events
//   main_window_layout.cpp     controls, menus, fonts and places, panel by panel
//   control_factory.cpp        making a control with its design name, font and place
//   startup.cpp                the start-up sequence as named steps
//   shutdown.cpp               settings written at exit
//   catalogue_loading.cpp      the catalogue into the tables and lists
//   wiring.cpp                 signals -> handlers, key and focus events
//   calculation_pass.cpp       runCalculation, the one calculation pass; the published setup
//   field_of_view_steps.cpp    the pass's steps on the field-of-view window and the film diagram
//   telescope_inputs.cpp       aperture, focal ratio, Barlow and focal length rules, Recalc
//   camera_inputs.cpp          pixel and array size rules, bin mode
//   typed_boxes.cpp            texts held while the user types, Enter, the unused-text note
//   selection.cpp              telescope and camera selection and keys
//   recent_lists.cpp           the recent lists and their buttons
//   units.cpp                  "Use inches for all"
//   commands.cpp               Save, Add, links, Barlow reset option
//   removal.cpp                the two Remove buttons
//   fov_commands.cpp           field-of-view menu items, resize, focus
//   picture_list.cpp           the sky picture list
//   sky_picture_command.cpp    "Get sky picture..."
//   separator_command.cpp      the decimal separator dialog
//   help_link.cpp, about.cpp   the help page and the about window
//   advisor_command.cpp, compare_command.cpp, find_equipment_command.cpp,
//   framing_command.cpp, targets_command.cpp, frame_command.cpp,
//   best_setup_command.cpp     the planning windows: made at first use, kept
//                              informed, brought forward
//
// Setting a box's text or a list's selection from code runs that control's
// handler at once, nested, as a user's change would. Programmatic selections
// go through selectIndex(), which runs the click handler exactly once.
//
// Controls and their object names, by which scripts and tests find them:
//   titleLink Label13           errorLink lblErrorMsg
//   telescopeList Combo2        cameraList Combo3         binModeList Combo4
//   skyPictureList Combo5       recentTelescopeList Combo6  recentCameraList Combo7
//   apertureBox Text1           focalRatioBox Text5       barlowBox Text2
//   focalLengthBox Text9        pixelWidthBox Text3       pixelHeightBox Text4
//   arrayWidthBox Text7         arrayHeightBox Text8
//   calculateButton Command1    exitButton Command2       saveScaleButton Command3
//   clearRecentTelescopesButton Command4   clearRecentCamerasButton Command5
//   nextRecentTelescopeButton Command6     nextRecentCameraButton Command7
//   previousRecentTelescopeButton Command8 previousRecentCameraButton Command9
//   regionalButton Command10    addCameraButton Command11 addTelescopeButton Command12
//   recalcButton Command13      removeTelescopeButton Command14  removeCameraButton Command15
//   chipSizeResult Label16      imageScaleResult Label18  fieldOfViewResult Label20
//   exposureTargetResult Label23  exposureTargetCaption Label24  focusZoneResult Label27
//   focalLengthResult Label26   focalRatioResult lblFRatio  nativeFocalLengthLabel Label14
//   chipOutline chipSize        versionLabel Label22
//   apertureAdjustOption optAperture  ratioAdjustOption optRatio
//   linkPixelSizeCheck chkLinkPixel   linkArraySizeCheck chkLinkArray
//   menu items: exitAction file_exit, resetBarlowAction reset_barlow, inchesAction
//   set_inches, rotateAction set_rotate, enlargeAction set_enlarge, recenterAction
//   set_recenter, showFieldOfViewAction view_showFOV, getSkyPictureAction
//   view_getSkyPicture, aboutAction help_about
#include "app/app_state.h"
#include "app/current_setup.h"
#include "ui/common/widgets.h"

#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <future>
#include <optional>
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
class AdvisorSettings;
class OneShotColourStore;
class ReadNoiseStore;
class OwnedEquipment;
class ControlFactory;
class Platform;
struct SettingKey;
class FieldOfViewWindow;
class FramingWindow;
class FrameWindow;
class TargetsWindow;
namespace sky {
class DeepSkyCatalogue;
}
class CompareSetupsWindow;
class NightWindow;
class SplashWindow;
class DecimalSeparatorDialog;
class SamplingAdvisorWindow;
class FindEquipmentWindow;
class BestSetupWindow;
struct BestSetupChoice;
namespace optics {
class Decimal;
class Failure;
struct PassResult;
} // namespace optics

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Platform &platform, AppState &state, QWidget *parent = nullptr);
    ~MainWindow() override;

    Platform &platform() { return m_platform; }
    AppState &state() { return m_state; }

    // --- Controls (object names in the map above) ------------------------
    ClickLabel *titleLink = nullptr, *errorLink = nullptr;
    QLabel *telescopeCaption = nullptr, *apertureCaption = nullptr, *focalRatioCaption = nullptr,
           *fPrefixCaption = nullptr, *barlowCaption = nullptr;
    QLabel *focalLengthResult = nullptr, *focalRatioResult = nullptr, *focalLengthCaption = nullptr,
           *nativeFocalLengthLabel = nullptr, *cameraCaption = nullptr;
    QLabel *pixelSizeCaption = nullptr, *pixelSizeTimes = nullptr, *arraySizeCaption = nullptr,
           *arraySizeTimes = nullptr, *binModeCaption = nullptr;
    QLabel *chipSizeCaption = nullptr, *chipSizeResult = nullptr, *imageScaleCaption = nullptr,
           *imageScaleResult = nullptr, *fieldOfViewCaption = nullptr;
    QLabel *fieldOfViewResult = nullptr, *exposureTargetCaption = nullptr, *exposureTargetResult = nullptr,
           *focusZoneCaption = nullptr, *focusZoneResult = nullptr;
    QLabel *chipOutline = nullptr, *filmDiagramCaption = nullptr, *recentCaption = nullptr,
           *versionLabel = nullptr;
    QComboBox *telescopeList = nullptr, *cameraList = nullptr, *binModeList = nullptr,
              *skyPictureList = nullptr;
    QComboBox *recentTelescopeList = nullptr, *recentCameraList = nullptr;
    QLineEdit *apertureBox = nullptr, *barlowBox = nullptr, *pixelWidthBox = nullptr,
              *pixelHeightBox = nullptr, *focalRatioBox = nullptr;
    QLineEdit *arrayWidthBox = nullptr, *arrayHeightBox = nullptr, *focalLengthBox = nullptr;
    QPushButton *calculateButton = nullptr, *exitButton = nullptr, *saveScaleButton = nullptr,
                *clearRecentTelescopesButton = nullptr;
    QPushButton *clearRecentCamerasButton = nullptr, *nextRecentTelescopeButton = nullptr,
                *nextRecentCameraButton = nullptr, *previousRecentTelescopeButton = nullptr;
    QPushButton *previousRecentCameraButton = nullptr, *regionalButton = nullptr, *addCameraButton = nullptr,
                *addTelescopeButton = nullptr;
    QPushButton *recalcButton = nullptr, *removeTelescopeButton = nullptr, *removeCameraButton = nullptr;
    QFrame *adjustOptionFrame = nullptr;
    QRadioButton *apertureAdjustOption = nullptr, *ratioAdjustOption = nullptr;
    QCheckBox *linkPixelSizeCheck = nullptr, *linkArraySizeCheck = nullptr;
    PictureBox *linkMarkPicture = nullptr, *filmStripPicture = nullptr, *filmFramePicture = nullptr;
    QFrame *cameraRule = nullptr, *focalLengthRule = nullptr, *columnRule = nullptr, *recentRule = nullptr,
           *titleRule = nullptr;
    QMenu *fileMenu = nullptr, *settingsMenu = nullptr, *viewMenu = nullptr, *helpMenu = nullptr;
    QAction *exitAction = nullptr, *resetBarlowAction = nullptr, *inchesAction = nullptr,
            *rotateAction = nullptr;
    QAction *enlargeAction = nullptr, *recenterAction = nullptr, *showFieldOfViewAction = nullptr,
            *aboutAction = nullptr;
    QAction *getSkyPictureAction = nullptr;

    // --- Window events ---------------------------------------------------
    void startUp();  // runs the start-up sequence (startup.cpp)
    void shutDown(); // saves the settings and ends the program
    void onWindowStateChanged();
    void onMouseOverWindow();

    // --- Calculation pass and shared procedures --------------------------
    void runCalculation(); // raises optics::Failure to its caller
    // The setup of the last pass that ran to its end; absent before the first.
    const std::optional<CurrentSetup> &currentSetup() const { return m_currentSetup; }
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

    // --- Typing in the boxes (typed_boxes.cpp) ------------------------------
    // The text the calculation reads from a box: the rule's text held aside
    // while the user types, else the box's own text.
    QString inputText(const QLineEdit *box) const;
    // Whether the user is typing in the box (it has the focus), so that a rule
    // holds its text aside instead of rewriting the box.
    bool isTypingIn(const QLineEdit *box) const;
    // Puts a rule's text into a box, or holds it aside while the user types
    // there; true when held.
    bool setRuleText(QLineEdit *box, const QString &text);
    void forgetRuleText(const QLineEdit *box);
    // Shows a held text in its box (on leaving the box or Enter).
    void commitRuleText(QLineEdit *box);
    // Ends the typing in a box as leaving or Enter does; false when the box
    // still holds a figure the rules refuse (a Barlow factor out of range).
    bool finishTyping(QLineEdit *box);
    // The error line while a box holds text the calculation does not use:
    // the box's problem and that the results are for the last figures used.
    void noteUnusedText(const QLineEdit *box, const QString &problem = QString());
    QString captionOfBox(const QLineEdit *box) const;
    // Whether the Barlow box holds a factor within its limits; outside them the
    // error line says so, and with `tell` a message box too.
    bool checkBarlowRange(bool tell);
    void onEnterPressed();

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
    QAction *helpPageAction = nullptr; // help_contents, F1
    void onHelpPageChosen();           // the local help page in the browser

    // --- Sky pictures -----------------------------------------------------
    void fillSkyPictureList(const QString &folder);
    // Start-up only: begins decoding, on another thread, the picture at
    // `position` of the folder's list, which start-up is about to show, and
    // lets go of a decoding nobody took.
    void prefetchPicture(const QString &folder, int position);
    // Device pixels of the field-of-view window's picture box; this thread only.
    static QSize skyPictureSize();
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
    // Tells the other windows of the tables after a change is complete (a
    // table and its list both changed).
    void announceCatalogue();
    // The click handler of a list, for selectIndex and the signal wiring.
    std::function<void()> clickHandlerOf(QComboBox *list);

    // The error line after a failure, and the report "<prefix><n> - <text>".
    static constexpr const char *errorLineText = "Error occured; values may be invalid.";
    void reportFailure(const QString &prefix, const optics::Failure &failure);
    // Runs a handler for a caller with no trap of its own: a failure is
    // reported with the error line and "An invalid entry has generated an error: ".
    void runUntrapped(const std::function<void()> &handler);
    void reportUntrapped(const optics::Failure &failure);

    // The field-of-view window, created hidden at first use.
    FieldOfViewWindow *fieldOfViewWindow();
    bool hasFieldOfViewWindow() const { return !m_fieldOfView.isNull(); }
    // The user closed the field-of-view window.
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

    // --- Planning windows (View menu; one *_command.cpp each) -------------
    // Each window is made hidden at first use, follows the published setup
    // (or hears of the catalogue) from then on, and is brought forward by its
    // menu item.
    QAction *findEquipmentAction = nullptr; // view_findEquipment, Ctrl+F
    QAction *advisorAction = nullptr;       // view_advisor
    QAction *framingAction = nullptr;       // view_framing
    QAction *compareSetupsAction = nullptr; // view_compare
    QAction *nightAction = nullptr;         // view_night, Ctrl+N
    QAction *targetsAction = nullptr;       // view_targets, Ctrl+T
    QAction *bestSetupAction = nullptr;     // view_bestSetup
    QAction *frameAction = nullptr;         // view_frame
    void onFindEquipmentChosen();
    void onAdvisorChosen();
    void onFramingChosen();
    void onCompareSetupsChosen();
    void onNightChosen();
    void onTargetsChosen();
    void onBestSetupChosen();
    void onFrameChosen();
    FindEquipmentWindow *findEquipmentWindow();
    SamplingAdvisorWindow *advisorWindow();
    FramingWindow *framingWindow();
    CompareSetupsWindow *compareWindow();
    NightWindow *nightWindow(); // takes the framing window's target
    TargetsWindow *targetsWindow();
    BestSetupWindow *bestSetupWindow();
    FrameWindow *frameWindow();

    // --- What the planning windows share and hand back --------------------
    // The sampling and exposure inputs the planning windows share, read from
    // the settings at first use.
    AdvisorSettings &advisorSettings();
    // The read noise typed for each camera, which the planning windows share.
    ReadNoiseStore &readNoiseStore();
    // Which cameras are one-shot colour ones, which the planning windows share.
    OneShotColourStore &oneShotColourStore();
    // The marks of the user's own equipment, read from the settings at first use.
    OwnedEquipment &ownedEquipment();
    // The deep-sky catalogue of the working folder or the installation, read
    // at its first use by any window.
    sky::DeepSkyCatalogue &deepSkyCatalogue();
    // The find window, listing the user's own equipment.
    void showMyEquipment();
    // Selects a setup of the user's own as the user would: the telescope and
    // the camera through their lists, the factor typed into the Barlow box,
    // then the bin mode.
    void applyBestSetup(const BestSetupChoice &choice);
    // Types a measured effective focal length, without the Barlow or reducer
    // factor on screen, into the focal-length box and presses Recalc.
    void applyMeasuredFocalLength(double effectiveMillimetres);

Q_SIGNALS:
    // Emitted when the program is to end (after the settings were saved).
    void endProgram();
    // Emitted after every calculation pass that ran to its end.
    void setupChanged(const CurrentSetup &setup);
    // Emitted when a pass failed after a complete one: the main window has no
    // complete setup until a pass runs to its end again.
    void setupWithdrawn();
    // The telescope and camera tables after a change (Add, Remove, loading),
    // once the table and its list agree again.
    void catalogueChanged(const QVector<catalogue::ScopeRecord> &scopes,
                          const QVector<catalogue::CameraRecord> &cameras);
    // The observing site or the night's choices changed in the night window.
    void siteChanged();
    // The night window's date, the night the other planning windows speak of.
    void nightEveningChanged(const QDate &evening);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Start-up steps, in their order (startup.cpp).
    struct SavedChoices {
        QString telescope, camera, image; // list positions as stored
        QString barlow;                   // in the user's number format
    };
    QString readSetting(const SettingKey &key) const;
    void prefetchSavedPicture();
    void showSplash();
    void applyVersionRule();
    SavedChoices restoreOptions();
    void prepareFieldOfViewWindow();
    void loadCatalogue(); // catalogue_loading.cpp
    void restoreSelections(const SavedChoices &saved);
    void restoreSkyPicture(const SavedChoices &saved);
    void restoreRecentSelections();
    void finishLoading();
    void placeWindows();

    // The pass itself, and the setup it publishes or withdraws (calculation_pass.cpp).
    void runPass();
    void publishSetup(const optics::PassResult &out, const catalogue::CameraRecord &camera);
    void withdrawSetup();

    // Planning windows made at their first use, and what passes between them.
    FramingWindow *makeFramingWindow();
    FrameWindow *makeFrameWindow();
    NightWindow *makeNightWindow();
    // A target typed in the framing window goes to the night window too.
    void handFramingTargetToNight(FramingWindow *framing, NightWindow *night);

    void onFocusMoved(QWidget *now);
    void leaveBox(QLineEdit *box); // the box's held text, then its leave rule

    void buildLayout(); // main_window_layout.cpp, panel by panel
    void buildRules(const ControlFactory &make);
    void buildTitle(const ControlFactory &make);
    void buildTelescopePanel(const ControlFactory &make);
    void buildCameraPanel(const ControlFactory &make);
    void buildResultsPanel(const ControlFactory &make);
    void buildFilmDiagram(const ControlFactory &make);
    void buildRecentPanel(const ControlFactory &make);
    void buildMenus();
    void connectHandlers();

    // --- Data ---------------------------------------------------------------
    Platform &m_platform;
    AppState &m_state;

    // Inputs and the pass.
    int m_programmaticSelection = 0;
    bool m_shutDown = false;
    using LeaveRule = void (MainWindow::*)();
    QHash<const QObject *, LeaveRule> m_leaveRules; // each input box's rule on losing the focus
    // A box whose window lost the focus (to a message box or another
    // application) while the focus was in it: left only once the focus moves
    // on to another control.
    QPointer<QWidget> m_boxLeftOpen;
    QHash<const QLineEdit *, QString> m_heldTexts; // rules' texts for boxes being typed in
    bool m_committingHeldText = false;
    std::optional<CurrentSetup> m_currentSetup;

    // The field-of-view window, the splash and the separator dialog.
    QPointer<FieldOfViewWindow> m_fieldOfView;
    QPointer<SplashWindow> m_splash;
    QPointer<DecimalSeparatorDialog> m_separatorDialog; // hidden, not closed, between showings
    QPoint m_lastFieldOfViewPosition{-1, -1};           // twips, kept when the user closes it
    QString m_prefetchPath;
    std::future<std::pair<QImage, QString>> m_prefetchedPicture; // the picture and why it failed

    // The planning windows and the inputs they share.
    AdvisorSettings *m_advisorSettings = nullptr;  // a child of the window
    ReadNoiseStore *m_readNoiseStore = nullptr;    // a child of the window
    OneShotColourStore *m_oneShotColour = nullptr; // a child of the window
    QPointer<FindEquipmentWindow> m_findEquipment; // hidden, not closed, between showings
    QPointer<SamplingAdvisorWindow> m_advisorWindow;
    QPointer<FramingWindow> m_framing;
    QPointer<CompareSetupsWindow> m_compareWindow;
    QPointer<NightWindow> m_night;
    QPointer<TargetsWindow> m_targets;
    QPointer<BestSetupWindow> m_bestSetup;
    QPointer<FrameWindow> m_frameWindow;
    OwnedEquipment *m_ownedEquipment = nullptr; // a child of the window
    sky::DeepSkyCatalogue *m_deepSky = nullptr; // a child of the window, made at first use
};
