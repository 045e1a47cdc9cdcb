#pragma once
// The file a downloaded sky picture is saved as, in the working folder.
#include <QString>

namespace sky_survey {

// "<target> (<survey>).jpg". Characters a file name cannot safely hold
// (/ \ : * ? " < > | and control characters) become "_", leading dots and
// blanks go, and an overlong target is cut, so that the name always stays a
// plain file inside the folder.
QString pictureFileName(const QString &target, const QString &surveyLabel);

} // namespace sky_survey
