#pragma once
// Which night an instant belongs to at a site. The night of evening D runs
// from local mean solar noon of D at the site's longitude (12:00 UTC less
// longitude / 15 hours) to the next one: always 24 hours, whatever a clock
// zone or its daylight-saving rule says.
#include <QDate>
#include <QtGlobal>

namespace sky {

struct NightSpan {
    qint64 startMsecs = 0; // UTC milliseconds since 1970-01-01T00:00Z
    qint64 endMsecs = 0;
};

NightSpan nightSpan(const QDate &evening, double longitudeDegrees);

// The evening whose night holds the instant: before local mean noon it is
// still the night of the day before.
QDate eveningUnderWay(qint64 utcMsecs, double longitudeDegrees);

} // namespace sky
