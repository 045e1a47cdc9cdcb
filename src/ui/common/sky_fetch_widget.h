#pragma once
// Fetching a sky picture of a target, as every window that offers it shows it:
// the target box, the survey list with the Get button, a progress bar with
// Cancel while the download runs, and a status line. The widget owns the
// fetch: it reads the target, asks before replacing a file, fetches without
// blocking the windows, checks and saves the picture in the working folder,
// and reports the saved file with the position it is centred on. Refusals and
// failures are told to the user through the platform. Enter in the target box
// fetches, as the Get button does, in every window that shows the widget.
//
// A caller may give the deep-sky catalogue's name lookup: a name it places is
// not asked of the online resolver, and the line under the box says what the
// name was found as.
#include "app/sky_picture_steps.h"
#include "sky/name_lookup.h"
#include "survey/picture_fetch.h"

#include <QWidget>
#include <functional>
#include <optional>

class Platform;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class SkyFetchWidget : public QWidget {
    Q_OBJECT
public:
    // The controls' object names, which differ from window to window.
    struct Names {
        const char *target, *survey, *get, *progress, *cancel, *status;
        const char *found; // the line saying what a typed name was found as
    };
    // The Get button's caption, the target box's placeholder and an optional
    // hint shown under the box.
    struct Texts {
        QString getCaption, placeholder, hint;
    };
    // What to fetch for a target: the picture's size in pixels and on the sky,
    // and the file name to save it under in the working folder.
    struct Request {
        sky_survey::PictureFrame frame;
        QString fileName;
    };
    using RequestFor = std::function<Request(const QString &target, const sky_survey::Survey &survey)>;
    SkyFetchWidget(Platform &platform, const Names &names, const Texts &texts, QWidget *parent = nullptr);
    ~SkyFetchWidget() override;

    QLineEdit *targetBox = nullptr;
    QComboBox *surveyList = nullptr;
    QPushButton *getButton = nullptr, *cancelButton = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *statusLine = nullptr, *foundLine = nullptr;

    // Standard: the default frame, "<target> (<survey>).jpg".
    void setRequestFor(RequestFor requestFor) { m_requestFor = std::move(requestFor); }
    void setNameLookup(sky::NameLookup lookup) { m_lookup = std::move(lookup); }
    // How long a download waits for the next part of an answer.
    void setTimeout(int milliseconds) { m_fetch.setTimeout(milliseconds); }
    sky_survey::PictureFetch &fetch() { return m_fetch; }

    bool isBusy() const { return m_fetch.isRunning(); }
    void start(); // as a press on the Get button
    void cancel();

Q_SIGNALS:
    // The user finished typing a target: left the box or pressed Enter.
    void targetEntered(const QString &target);
    // A fetched picture was saved in the working folder under this name.
    void pictureSaved(const QString &fileName, const sky_survey::SkyPosition &centre);
    void busyChanged(bool busy);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fetchFinished(sky_survey::PictureFetch::Outcome outcome);
    void showWhatWasFound();
    void setBusy(bool busy);
    QString folderPath(const QString &fileName) const;

    Platform &m_platform;
    sky_survey::PictureFetch m_fetch;
    RequestFor m_requestFor;
    sky::NameLookup m_lookup;
    sky_picture::Target m_target; // as read when the fetch started
    QString m_fileName;           // of the picture being fetched
};
