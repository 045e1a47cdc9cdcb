#pragma once
// Finding deep-sky objects by what people type: designations with or without
// blanks and leading zeros ("M31", "m 31", "M 031", "NGC224", "Messier 31"),
// common names in any case and with or without accents ("Andromeda Galaxy",
// "andromeda"), and the words of a name for a search list.
#include "sky/deep_sky_object.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace sky {

// The words of a text as the index compares them: lower case, accents
// removed, split at anything but letters and digits, leading zeros of a
// number dropped ("M 031" gives "m", "31"; "NGC0224" gives "ngc224").
QStringList foldedWords(QStringView text);

class NameIndex {
public:
    NameIndex() = default;
    explicit NameIndex(const std::vector<DeepSkyObject> &objects);

    // The objects a typed name may mean, in catalogue order: the one whose
    // designation or whole common name it is, else every object whose common
    // names hold every typed word ("rosette" gives Rosette A, the Rosette
    // Nebula and Rosette B). Empty when none answers to it.
    std::vector<int> candidates(QStringView typed) const;

    // The one object a typed name means; nothing when no object, or more than
    // one, answers to it.
    std::optional<int> find(QStringView typed) const;

    // The object whose designation or whole common name the text is.
    std::optional<int> exactName(QStringView typed) const;

    // Whether the object at `index` answers to every word, each word the start
    // of one of its words ("andro" finds the Andromeda Galaxy, "ngc 22" NGC 224).
    bool matches(int index, const QStringList &typedWords) const;

    int size() const { return static_cast<int>(m_words.size()); }

private:
    QHash<QString, int> m_names;            // designations and whole common names, words joined
    std::vector<QStringList> m_words;       // every word of each object's names
    std::vector<QStringList> m_commonWords; // the words of its common names alone
};

} // namespace sky
