#pragma once
// The bin modes a camera offers, as its list shows them.
#include <QString>
#include <QStringList>

namespace catalogue {

// "1x1", "2x2" ... up to the camera's largest bin mode (its record's cell), of
// which only 1 to 4 and 9 exist. A largest mode that is empty, 0 or not a
// whole number counts as 3.
QStringList binModeTexts(const QString &maxBinCell);

} // namespace catalogue
