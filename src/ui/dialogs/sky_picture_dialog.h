#pragma once
// "Get sky picture": the user names a target (or types its coordinates) and
// picks a survey; the picture is fetched from the public services without
// blocking the windows, checked, and saved in the working folder as
// "<target> (<survey>).jpg". Shown modally, and accepted once a picture has
// been saved; every failure is reported and leaves the folder as it was.
#include "app/sky_picture_steps.h"
#include "survey/picture_fetch.h"

#include <QDialog>

class Platform;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class SkyPictureDialog : public QDialog {
    Q_OBJECT
public:
    explicit SkyPictureDialog(Platform &platform, QWidget *parent = nullptr);
    ~SkyPictureDialog() override;

    QLineEdit *targetBox = nullptr;
    QComboBox *surveyList = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *cancelButton = nullptr; // stops a running download
    QLabel *statusLine = nullptr;
    QPushButton *getButton = nullptr, *closeButton = nullptr;

    // The name of the file saved in the working folder, once accepted.
    QString savedFileName() const { return m_savedFileName; }
    bool isBusy() const { return m_fetch.isRunning(); }
    // How long to wait for the next part of an answer; 30 seconds unless set.
    void setTimeout(int milliseconds) { m_fetch.setTimeout(milliseconds); }
    // Names known without the online resolver; none unless set.
    void setNameLookup(sky_picture::NameLookup lookup) { m_lookup = std::move(lookup); }

    // Closing the dialog stops a running download.
    void reject() override;

private:
    void getPicture();
    void showStage(sky_survey::PictureFetch::Stage stage);
    void showProgress(qint64 received, qint64 total);
    void fetchFinished(sky_survey::PictureFetch::Outcome outcome);
    void setBusy(bool busy);
    QString folderPath(const QString &fileName) const;

    Platform &m_platform;
    sky_survey::PictureFetch m_fetch;
    sky_picture::NameLookup m_lookup;
    QString m_target;   // as typed, blanks simplified
    QString m_fileName; // of the picture being fetched
    QString m_savedFileName;
};
