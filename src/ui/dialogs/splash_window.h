#pragma once
// The splash window, shown while the program starts and again as the About
// box. Any click on it, any key, or its timer runs finish().
#include <QDialog>

class QFrame;
class QLabel;
class QTimer;
class PictureBox;

class SplashWindow : public QDialog {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *owner);

    // Object names (window frmSplash): frame Frame1, backgroundPicture Image1,
    // logoPicture imgLogo, companyLabel lblCompanyProduct, productLabel
    // lblProductName, versionLabel lblVersion, statusLabel Label1, makerLine1..3
    // lblMaker1..3, closeTimer Timer1.
    QFrame *frame = nullptr;
    PictureBox *backgroundPicture = nullptr, *logoPicture = nullptr;
    QLabel *companyLabel = nullptr, *productLabel = nullptr, *versionLabel = nullptr, *statusLabel = nullptr;
    QLabel *makerLine1 = nullptr, *makerLine2 = nullptr, *makerLine3 = nullptr;
    QTimer *closeTimer = nullptr;

    void showVersion();
    void finish();

Q_SIGNALS:
    // The splash has closed; the program's windows are to show.
    void gone();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_going = false;
};
