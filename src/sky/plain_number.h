#pragma once
// A number in a data file's plain form ("-12.5", "+41.269056", "1e3"), read
// without the locale machinery, which would take most of the load time.
#include <QStringView>

namespace sky {

// False for anything but a whole finite number in that form.
bool readPlainNumber(QStringView text, double &value);

} // namespace sky
