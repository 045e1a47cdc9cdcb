#pragma once
// "Get sky picture": the user names a target (or types its coordinates) and
// picks a survey; the picture is fetched from the public services without
// blocking the windows, checked, and saved in the working folder as
// "<target> (<survey>).jpg". Shown modally, and accepted once a picture has
// been saved; every failure is reported and leaves the folder as it was.
#include "ui/common/sky_fetch_widget.h"

#include <QDialog>

class Platform;

class SkyPictureDialog : public QDialog {
    Q_OBJECT
public:
    explicit SkyPictureDialog(Platform &platform, QWidget *parent = nullptr);
    ~SkyPictureDialog() override;

    SkyFetchWidget *fetcher = nullptr;
    // The fetcher's controls.
    QLineEdit *targetBox = nullptr;
    QComboBox *surveyList = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *cancelButton = nullptr; // stops a running download
    QLabel *statusLine = nullptr;
    QPushButton *getButton = nullptr, *closeButton = nullptr;

    // The name of the file saved in the working folder, once accepted.
    QString savedFileName() const { return m_savedFileName; }
    bool isBusy() const { return fetcher->isBusy(); }
    // How long to wait for the next part of an answer; 30 seconds unless set.
    void setTimeout(int milliseconds) { fetcher->setTimeout(milliseconds); }

    // Closing the dialog stops a running download.
    void reject() override;

private:
    QString m_savedFileName;
};
