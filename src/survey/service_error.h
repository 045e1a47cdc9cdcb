#pragma once
// What a web service says about an error in the body of its error answer.
#include <QByteArray>
#include <QString>

namespace sky_survey {

// Enough of an error answer's body for any explanation a service gives.
inline constexpr qint64 explanationLimit = 64 * 1024;

// The "title" and "description" of a JSON error body (hips2fits answers
// {"title": "Bad Request", "description": "..."}), joined by ": ", blanks
// simplified and each cut to a readable length; empty when the body is no
// JSON object or holds neither.
QString errorExplanation(const QByteArray &body);

} // namespace sky_survey
