#pragma once
// Fetches a sky picture from the public services without blocking the
// windows: the target's name is looked up first (unless its position is
// known), then the picture is cut from the survey. One request runs at a
// time, asynchronously on the user-interface thread; each stops when no
// answer comes for a while, when its whole answer has not come by a deadline
// (a server trickling a few bytes now and then), when its answer grows beyond
// a limit, or when the user cancels.
#include "survey/sky_position.h"
#include "survey/survey_requests.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace sky_survey {

struct PictureOrder {
    QString target;                      // as typed: a name, or coordinates
    std::optional<SkyPosition> position; // when known, no name is looked up
    Survey survey;
    PictureFrame frame; // the picture's size in pixels and on the sky
    QUrl sesameBase;
    QUrl hips2fitsBase;
};

class PictureFetch : public QObject {
    Q_OBJECT
public:
    enum class Stage { Resolving, Downloading };
    enum class Outcome { Succeeded, Failed, Cancelled };

    static constexpr int defaultTimeoutMs = 30000;
    static constexpr int nameDeadlineMs = 20000;    // the whole resolver answer
    static constexpr int pictureDeadlineMs = 60000; // the whole picture
    static constexpr qint64 pictureLimit = 20 * 1024 * 1024;
    static constexpr qint64 answerLimit = 1024 * 1024; // the name resolver's answer

    explicit PictureFetch(QObject *parent = nullptr);
    ~PictureFetch() override;

    // How long to wait for the next part of an answer before giving up.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    int timeout() const { return m_timeoutMs; }
    // How long the name lookup and the picture download may take in all.
    void setDeadlines(int nameMilliseconds, int pictureMilliseconds)
    {
        m_nameDeadlineMs = nameMilliseconds;
        m_pictureDeadlineMs = pictureMilliseconds;
    }

    // Starts the fetch; finished() reports the outcome, at once when the
    // order cannot even be sent.
    void start(const PictureOrder &order);
    // Stops a running fetch; finished(Cancelled) follows at once.
    void cancel();
    bool isRunning() const { return m_running; }

    // After success: the JPEG bytes and the position they are centred on.
    QByteArray picture() const { return m_picture; }
    SkyPosition position() const { return m_position; }
    // After a failure: what to tell the user.
    QString failure() const { return m_failure; }

Q_SIGNALS:
    void stageChanged(sky_survey::PictureFetch::Stage stage);
    void progress(qint64 received, qint64 total); // total is -1 while unknown
    void finished(sky_survey::PictureFetch::Outcome outcome);

private:
    enum class Stop { None, Cancelled, TimedOut, PastDeadline, TooLarge, RefusedRedirect };

    void enter(Stage stage, const QUrl &url);
    void onProgress(qint64 received, qint64 total);
    void onRedirected(const QUrl &url);
    void onReplyFinished(QNetworkReply *reply);
    void onAnswer(QNetworkReply *reply, const QByteArray &body);
    void stopReply(Stop why);
    void fail(const QString &message);
    void failTooLarge();
    void end(Outcome outcome);
    QString serviceName() const;
    qint64 limit() const { return m_stage == Stage::Resolving ? answerLimit : pictureLimit; }

    QNetworkAccessManager *m_manager = nullptr; // made at the first request
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;    // no part of the answer for a while
    QTimer m_deadline; // the whole answer not there in time
    PictureOrder m_order;
    Stage m_stage = Stage::Resolving;
    Stop m_stop = Stop::None;
    QUrl m_refusedRedirect;
    int m_timeoutMs = defaultTimeoutMs;
    int m_nameDeadlineMs = nameDeadlineMs;
    int m_pictureDeadlineMs = pictureDeadlineMs;
    bool m_running = false;
    QByteArray m_picture;
    SkyPosition m_position;
    QString m_failure;
};

} // namespace sky_survey
