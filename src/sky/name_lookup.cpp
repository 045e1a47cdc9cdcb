/*
 * Turns a typed name into an answer a window can show. lookUpName reports a file error before it
 * consults the index, then lets the number of candidates decide between unknown, found and
 * several. catalogueNameLookup wraps it in a function that fetches the catalogue's contents anew
 * for each name.
 */
#include "sky/name_lookup.h"

#include "sky/deep_sky_catalogue.h"

#include <QPointer>

namespace sky {

namespace {

// How many of the objects a name could mean are named before the rest are
// left to "...".
constexpr int namedCandidates = 6;

// "NGC 2237 Rosette A", "M 42 Great Orion Nebula", "NGC 7000".
QString candidateText(const DeepSkyObject &object)
{
    const QString name = object.displayName();
    return object.commonNames.isEmpty() ? name : name + u' ' + object.commonNames.front();
}

} // namespace

NameAnswer lookUpName(const DeepSkyContents &contents, const QString &typed)
{
    NameAnswer answer;
    if (!contents.reading.fileError.isEmpty()) {
        answer.kind = NameAnswer::Kind::Unavailable;
        const QString reason = contents.reading.fileError;
        answer.problem = QStringLiteral("Deep-sky catalogue unavailable: %1").arg(reason);
        if (!reason.endsWith(u'.')) answer.problem += u'.';
        return answer;
    }
    const std::vector<int> found = contents.index.candidates(typed);
    if (found.empty()) return answer;
    if (found.size() == 1) {
        answer.kind = NameAnswer::Kind::Found;
        // The index's numbers are positions in these objects, so both must come from the same
        // reading. The answer keeps its own copy of the object.
        answer.object = contents.reading.objects[static_cast<size_t>(found.front())];
        return answer;
    }
    QStringList names;
    for (const int index : found) {
        // Tested before adding, so six candidates are all named without an ellipsis, and a seventh
        // turns into the ellipsis and ends the list.
        if (names.size() == namedCandidates) {
            names << QStringLiteral("\u2026");
            break;
        }
        names << candidateText(contents.reading.objects[static_cast<size_t>(index)]);
    }
    answer.kind = NameAnswer::Kind::Several;
    const QString list = names.join(QStringLiteral(", "));
    answer.problem = QStringLiteral("Several objects match: %1").arg(list);
    if (!list.endsWith(u'\u2026')) answer.problem += u'.';
    return answer;
}

NameLookup catalogueNameLookup(DeepSkyCatalogue *catalogue)
{
    // The returned function may outlive the catalogue. QPointer turns null when the catalogue is
    // destroyed, where a plain pointer would dangle.
    return [catalogue = QPointer<DeepSkyCatalogue>(catalogue)](const QString &typed) {
        if (!catalogue) {
            NameAnswer gone;
            gone.kind = NameAnswer::Kind::Unavailable;
            gone.problem = QStringLiteral("Deep-sky catalogue unavailable: the program is closing.");
            return gone;
        }
        return lookUpName(catalogue->contents(), typed);
    };
}

} // namespace sky
