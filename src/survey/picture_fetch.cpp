#include "survey/picture_fetch.h"

#include "survey/jpeg_signature.h"
#include "survey/service_error.h"
#include "survey/sesame_answer.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace sky_survey {

namespace {

QString quoted(const QUrl &url) { return u'"' + url.toDisplayString() + u'"'; }

QString secondsText(int milliseconds)
{
    const int seconds = (milliseconds + 999) / 1000;
    return seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds);
}

} // namespace

PictureFetch::PictureFetch(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { stopReply(Stop::TimedOut); });
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { stopReply(Stop::PastDeadline); });
}

PictureFetch::~PictureFetch()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void PictureFetch::start(const PictureOrder &order)
{
    if (m_running) return;
    m_order = order;
    m_running = true;
    m_picture.clear();
    m_failure.clear();
    if (order.position) {
        m_position = *order.position;
        enter(Stage::Downloading,
              hips2fitsRequest(order.hips2fitsBase, order.survey, m_position, order.frame));
    } else {
        enter(Stage::Resolving, sesameRequest(order.sesameBase, order.target));
    }
}

void PictureFetch::cancel()
{
    if (m_running) stopReply(Stop::Cancelled);
}

QString PictureFetch::serviceName() const
{
    return m_stage == Stage::Resolving ? QStringLiteral("name resolver (Sesame)")
                                       : QStringLiteral("sky survey service (hips2fits)");
}

void PictureFetch::enter(Stage stage, const QUrl &url)
{
    m_stage = stage;
    Q_EMIT stageChanged(stage);
    if (!isPermittedAddress(url)) {
        fail(QStringLiteral("Only secure (https) addresses are used. The address of the %1, %2, was refused; "
                            "nothing was sent.")
                 .arg(serviceName(), quoted(url.adjusted(QUrl::RemoveQuery))));
        return;
    }
    if (!m_manager) m_manager = new QNetworkAccessManager(this);
    // A stand-in on this machine is reached directly, never through a proxy.
    m_manager->setProxy(isLoopbackHost(url) ? QNetworkProxy(QNetworkProxy::NoProxy)
                                            : QNetworkProxy(QNetworkProxy::DefaultProxy));

    QNetworkRequest request(url);
    // Every hop of a redirection is checked like the first address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Vistrel"));
    QNetworkReply *reply = m_manager->get(request);
    m_reply = reply;
    m_stop = Stop::None;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        if (reply == m_reply) onProgress(received, total);
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (reply != m_reply) return;
        m_timer.start(m_timeoutMs);
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limit()) stopReply(Stop::TooLarge);
    });
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &next) {
        if (reply == m_reply) onRedirected(next);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onReplyFinished(reply); });
    m_timer.start(m_timeoutMs);
    m_deadline.start(stage == Stage::Resolving ? m_nameDeadlineMs : m_pictureDeadlineMs);
    Q_EMIT progress(0, -1);
}

void PictureFetch::onProgress(qint64 received, qint64 total)
{
    m_timer.start(m_timeoutMs);
    if (received > limit() || total > limit()) {
        stopReply(Stop::TooLarge);
        return;
    }
    Q_EMIT progress(received, total > 0 ? total : -1);
}

void PictureFetch::onRedirected(const QUrl &url)
{
    if (isPermittedAddress(url)) {
        Q_EMIT m_reply->redirectAllowed();
    } else {
        m_refusedRedirect = url;
        stopReply(Stop::RefusedRedirect);
    }
}

void PictureFetch::stopReply(Stop why)
{
    QNetworkReply *reply = m_reply;
    if (!reply) return;
    m_stop = why;
    reply->abort();
    // abort() normally reports the end itself; make sure it is handled once.
    if (m_reply == reply) onReplyFinished(reply);
}

void PictureFetch::onReplyFinished(QNetworkReply *reply)
{
    if (reply != m_reply) return;
    m_reply = nullptr;
    m_timer.stop();
    m_deadline.stop();
    reply->deleteLater();

    switch (std::exchange(m_stop, Stop::None)) {
    case Stop::Cancelled:
        end(Outcome::Cancelled);
        return;
    case Stop::TimedOut:
        fail(QStringLiteral("The %1 did not answer within %2.").arg(serviceName(), secondsText(m_timeoutMs)));
        return;
    case Stop::PastDeadline:
        fail(QStringLiteral("The %1 did not send its whole answer within %2; the download was stopped.")
                 .arg(serviceName(),
                      secondsText(m_stage == Stage::Resolving ? m_nameDeadlineMs : m_pictureDeadlineMs)));
        return;
    case Stop::TooLarge:
        failTooLarge();
        return;
    case Stop::RefusedRedirect:
        fail(
            QStringLiteral("The %1 sent the request on to %2, which is not a secure (https) address; nothing "
                           "was sent there.")
                .arg(serviceName(), quoted(m_refusedRedirect.adjusted(QUrl::RemoveQuery))));
        return;
    case Stop::None:
        break;
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        const QString reason =
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
        const QString code =
            reason.isEmpty() ? QString::number(status) : QString::number(status) + u' ' + reason;
        const QString explanation = errorExplanation(reply->read(explanationLimit));
        if (explanation.isEmpty())
            fail(QStringLiteral("The %1 answered with an error (HTTP %2).").arg(serviceName(), code));
        else
            fail(QStringLiteral("The %1 answered with an error (HTTP %2):\r\n%3")
                     .arg(serviceName(), code, explanation));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(QStringLiteral("The %1 could not be reached at %2:\r\n%3\r\nIs the computer connected to the "
                            "internet?")
                 .arg(serviceName(), reply->url().host(), reply->errorString()));
        return;
    }
    const QByteArray body = reply->readAll();
    if (body.size() > limit()) {
        failTooLarge();
        return;
    }
    onAnswer(reply, body);
}

void PictureFetch::onAnswer(QNetworkReply *reply, const QByteArray &body)
{
    if (m_stage == Stage::Resolving) {
        const SesameAnswer answer = readSesameAnswer(body);
        if (answer.kind == SesameAnswer::Kind::Unexpected) {
            fail(QStringLiteral(
                     "The %1 sent an unexpected answer; the service may be out of order for a while.")
                     .arg(serviceName()));
            return;
        }
        if (answer.kind == SesameAnswer::Kind::NotFound) {
            fail(QStringLiteral("The name \"%1\" was not found by the %2.")
                     .arg(m_order.target.simplified(), serviceName()));
            return;
        }
        m_position = answer.position;
        enter(Stage::Downloading,
              hips2fitsRequest(m_order.hips2fitsBase, m_order.survey, m_position, m_order.frame));
        return;
    }
    if (!hasJpegSignature(body)) {
        const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        fail(QStringLiteral("The %1 did not send a JPEG picture%2.")
                 .arg(serviceName(), type.isEmpty() ? QString() : QStringLiteral(" but \"%1\"").arg(type)));
        return;
    }
    m_picture = body;
    end(Outcome::Succeeded);
}

void PictureFetch::failTooLarge()
{
    fail(QStringLiteral("The answer of the %1 is larger than %2 MB; the download was stopped.")
             .arg(serviceName())
             .arg(limit() / (1024 * 1024)));
}

void PictureFetch::fail(const QString &message)
{
    m_failure = message;
    end(Outcome::Failed);
}

void PictureFetch::end(Outcome outcome)
{
    m_running = false;
    Q_EMIT finished(outcome);
}

} // namespace sky_survey
