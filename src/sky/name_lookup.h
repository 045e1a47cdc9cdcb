#pragma once
// What a typed name means in the deep-sky catalogue, asked the same way by
// every window that takes a target's name: the one object it names, several
// objects it could mean, no object at all, or a catalogue that cannot be read.
#include "sky/deep_sky_object.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace sky {

class DeepSkyCatalogue;
struct DeepSkyContents;

struct NameAnswer {
    enum class Kind { Found, Unknown, Several, Unavailable };
    Kind kind = Kind::Unknown;
    std::optional<DeepSkyObject> object; // the object a found name means
    // "Several objects match: NGC 2237 Rosette A, ..." or "Deep-sky catalogue
    // unavailable: <reason>"; empty for a found or an unknown name.
    QString problem;
};

// Answers for typed names; every window takes one of these.
using NameLookup = std::function<NameAnswer(const QString &typed)>;

// A name looked up in read contents.
NameAnswer lookUpName(const DeepSkyContents &contents, const QString &typed);

// The lookup over the program's catalogue. It reads the catalogue at the first
// name (a name typed while the reading runs waits for it, a few tens of
// milliseconds); once the catalogue is gone, names are answered as unavailable.
NameLookup catalogueNameLookup(DeepSkyCatalogue *catalogue);

} // namespace sky
