#pragma once
// The main window. Its controls carry their design names (as object names
// too), and its handlers are named after control and event.
//
// Where the behaviour lives:
//   app/main_window_layout.cpp    controls, menus, fonts and places
//   app/startup.cpp, shutdown.cpp start-up sequence, settings at exit
//   ui/main/form1_wiring.cpp      signals -> handlers, key and focus events
//   ui/main/calculation_pass.cpp  Command1_Click, the one calculation pass
//   ui/main/telescope_inputs.cpp  Text1/Text5/Text2/Text9 rules, Recalc
//   ui/main/camera_inputs.cpp     Text3/Text4/Text7/Text8 rules, bin mode
//   ui/main/selection.cpp         Combo2/Combo3 selection and keys
//   ui/main/recent_lists.cpp      Combo6/Combo7 and their buttons
//   ui/main/units.cpp             "Use inches for all"
//   ui/main/commands.cpp          Save, Add, links, Barlow reset option
//   ui/main/removal.cpp           the two Remove buttons
//   ui/main/fov_commands.cpp      field-of-view menu items, resize, focus
//   ui/main/picture_list.cpp      sky picture list Combo5
//
// Setting a box's text or a list's selection from code runs that control's
// handler at once, nested, as a user's change would. Programmatic selections
// go through selectIndex(), which runs the click handler exactly once.
#include "app/module1.h"
#include "app/widgets.h"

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
class Form2;
class SplashWindow;
class Dialog2;
namespace optics {
class Decimal;
class Failure;
} // namespace optics

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1(Platform &platform, Module1 &state, QWidget *parent = nullptr);
    ~Form1() override;

    Platform &platform() { return m_platform; }
    Module1 &state() { return m_state; }

    // --- Controls, by design name -------------------------------------
    ClickLabel *Label13 = nullptr, *lblErrorMsg = nullptr;
    QLabel *Label3 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label9 = nullptr, *Label25 = nullptr;
    QLabel *Label26 = nullptr, *lblFRatio = nullptr, *Label5 = nullptr, *Label14 = nullptr, *Label4 = nullptr;
    QLabel *Label6 = nullptr, *Label7 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label8 = nullptr;
    QLabel *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr;
    QLabel *Label20 = nullptr, *Label24 = nullptr, *Label23 = nullptr, *Label28 = nullptr, *Label27 = nullptr;
    QLabel *chipSize = nullptr, *Label12 = nullptr, *Label21 = nullptr, *Label22 = nullptr;
    QComboBox *Combo2 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr, *Combo5 = nullptr;
    QComboBox *Combo6 = nullptr, *Combo7 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QLineEdit *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
    QPushButton *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr;
    QPushButton *Command9 = nullptr, *Command10 = nullptr, *Command11 = nullptr, *Command12 = nullptr;
    QPushButton *Command13 = nullptr, *Command14 = nullptr, *Command15 = nullptr;
    QFrame *Frame1 = nullptr;
    QRadioButton *optAperture = nullptr, *optRatio = nullptr;
    QCheckBox *chkLinkPixel = nullptr, *chkLinkArray = nullptr;
    PictureBox *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    QFrame *Line1 = nullptr, *Line2 = nullptr, *Line3 = nullptr, *Line4 = nullptr, *Line5 = nullptr;
    QMenu *file_menu = nullptr, *set_menu = nullptr, *view_menu = nullptr, *help_menu = nullptr;
    QAction *file_exit = nullptr, *reset_barlow = nullptr, *set_inches = nullptr, *set_rotate = nullptr;
    QAction *set_enlarge = nullptr, *set_recenter = nullptr, *view_showFOV = nullptr, *help_about = nullptr;
    QAction *view_getSkyPicture = nullptr;

    // --- Window events ---------------------------------------------------
    void Form_Load();   // runs the start-up sequence
    void Form_Unload(); // saves the settings and ends the program
    void Form_Resize();
    void Form_MouseMove();

    // --- Calculation pass and shared procedures --------------------------
    void Command1_Click(); // raises optics::Failure to its caller
    void set_units();
    void set_recenter_init();
    // Steps of the pass that need the windows: the overlay on the
    // field-of-view window (field of view in arc-minutes, unrounded) and the
    // chip drawn against the 35 mm frame.
    void layoutFieldOfView(const optics::Decimal &fovWidth, const optics::Decimal &fovHeight);
    void drawChipDiagram();

    // --- Telescope inputs -------------------------------------------------
    void Text1_Change();
    void Text5_Change();
    void Text2_Change();
    void Text9_Change();
    void Text1_LostFocus();
    void Text5_LostFocus();
    void Text2_LostFocus();
    void Text9_LostFocus();
    void Command13_Click();

    // --- Camera inputs ----------------------------------------------------
    void Text3_Change();
    void Text4_Change();
    void Text7_Change();
    void Text8_Change();
    void Text3_LostFocus();
    void Text4_LostFocus();
    void Text7_LostFocus();
    void Text8_LostFocus();
    void Combo4_Click();

    // --- Selection --------------------------------------------------------
    void Combo2_Click();
    void Combo3_Click();
    void Combo2_KeyDown(int keyCode, int shift);
    void Combo3_KeyDown(int keyCode, int shift);

    // --- Recent lists -----------------------------------------------------
    void Combo6_Click();
    void Combo7_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();

    // --- Commands and links ----------------------------------------------
    void Command2_Click();
    void Command3_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command14_Click();
    void Command15_Click();
    void Label13_Click();
    void lblErrorMsg_Click();

    // --- Menus --------------------------------------------------------------
    void file_exit_Click();
    void reset_barlow_Click();
    void set_inches_Click();
    void set_rotate_Click();
    void set_enlarge_Click();
    void set_recenter_Click();
    void view_showFOV_Click();
    void view_getSkyPicture_Click(); // ui/main/sky_picture_command.cpp
    void help_about_Click();

    // --- Sky pictures -----------------------------------------------------
    void loadImageList(const QString &folder);
    // Start-up only: begins decoding, on another thread, the picture at
    // `position` of the folder's list, which start-up is about to show, and
    // lets go of a decoding nobody took.
    void prefetchPicture(const QString &folder, int position);
    void dropPicturePrefetch();
    void Combo5_Click();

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
    static constexpr const char *errorLine = "Error occured; values may be invalid.";
    void reportFailure(const QString &prefix, const optics::Failure &failure);
    // Runs a handler for a caller with no trap of its own: a failure is
    // reported with the error line and "An invalid entry has generated an error: ".
    void runUntrapped(const std::function<void()> &handler);

    // The field-of-view window, created hidden at first use.
    Form2 *form2();
    bool hasForm2() const { return !m_form2.isNull(); }
    // Called by Form2 when the user closes it.
    void form2Closed();

    // The splash window's status line; harmless when it is gone.
    void setSplashStatus(const QString &text);
    void setSplash(SplashWindow *splash);
    SplashWindow *splash() const;

    // The field-of-view window's position in twips, also after it was closed.
    QPoint form2PositionTwips() const;
    // The main window's outer size in twips.
    double widthTwips() const;
    double heightTwips() const;

    // Set once Form_Unload has run, so that it runs only once.
    bool isUnloaded() const { return m_unloaded; }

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
    Module1 &m_state;
    QPointer<Form2> m_form2;
    QPointer<SplashWindow> m_splash;
    QPointer<Dialog2> m_dialog2; // hidden, not closed, between showings
    int m_programmaticSelection = 0;
    bool m_unloaded = false;
    QPoint m_lastForm2Position{-1, -1}; // twips, kept when the user closes it
    QString m_prefetchPath;
    std::future<std::pair<QImage, QString>> m_prefetchedPicture; // the picture and why it failed

    friend void initApplication(Form1 &form);
};
