#include "survey/survey_requests.h"

#include <QUrlQuery>

namespace sky_survey {

QList<Survey> surveys()
{
    return {{QStringLiteral("CDS/P/DSS2/color"), QStringLiteral("DSS2 colour")},
            {QStringLiteral("CDS/P/DSS2/red"), QStringLiteral("DSS2 red")},
            {QStringLiteral("CDS/P/2MASS/color"), QStringLiteral("2MASS colour")}};
}

Survey surveyById(const QString &hipsId)
{
    const QList<Survey> offered = surveys();
    for (const Survey &survey : offered) {
        if (survey.hipsId == hipsId) return survey;
    }
    return offered.first();
}

bool isLoopbackHost(const QUrl &url)
{
    const QString host = url.host().toLower();
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") ||
           host == QLatin1String("localhost");
}

bool isPermittedAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopbackHost(url));
}

namespace {

// The base address with the service's own path appended and no query.
QUrl below(const QUrl &base, const QString &tail)
{
    QUrl url = base.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash);
    url.setPath(url.path() + tail);
    return url;
}

} // namespace

QUrl sesameRequest(const QUrl &base, const QString &name)
{
    QUrl url = below(base, QStringLiteral("/-ox/SNV"));
    url.setQuery(QString::fromLatin1(QUrl::toPercentEncoding(name.simplified())), QUrl::StrictMode);
    return url;
}

QUrl hips2fitsRequest(const QUrl &base, const Survey &survey, const SkyPosition &position,
                      const PictureFrame &frame)
{
    QUrl url = below(base, QString());
    const QString size = QString::number(frame.pixels);
    QString fov = formatDegrees(frame.fovDegrees);
    if (!fov.contains(u'.')) fov += QStringLiteral(".0");
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("hips"), survey.hipsId);
    query.addQueryItem(QStringLiteral("width"), size);
    query.addQueryItem(QStringLiteral("height"), size);
    query.addQueryItem(QStringLiteral("fov"), fov);
    query.addQueryItem(QStringLiteral("projection"), QStringLiteral("TAN"));
    query.addQueryItem(QStringLiteral("coordsys"), QStringLiteral("icrs"));
    query.addQueryItem(QStringLiteral("ra"), formatDegrees(position.raDegrees));
    query.addQueryItem(QStringLiteral("dec"), formatDegrees(position.decDegrees));
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("jpg"));
    url.setQuery(query);
    return url;
}

} // namespace sky_survey
