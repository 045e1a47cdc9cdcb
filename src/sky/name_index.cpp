/*
 * Folds stored names and typed text into the same kind of words, so that the two can be compared
 * as plain strings. The constructor fills a hash of joined names and two word lists from the
 * objects; find folds what was typed, tries the hash first and then scans the common words. An
 * object's index is its position in the vector given to the constructor, so an answer only makes
 * sense against that same vector.
 */
#include "sky/name_index.h"

#include <algorithm>

namespace sky {

namespace {

// "031" -> "31", "ngc0224" -> "ngc224", "0" stays.
QString withoutLeadingZeros(QString word)
{
    // Only the first run of digits is treated, and its last digit stays: "ngc0224" gives letters =
    // 3 and zeros = 4, so one character goes, while "000" becomes "0".
    qsizetype letters = 0;
    while (letters < word.size() && !word[letters].isDigit())
        ++letters;
    qsizetype zeros = letters;
    while (zeros + 1 < word.size() && word[zeros] == u'0' && word[zeros + 1].isDigit())
        ++zeros;
    if (zeros > letters) word.remove(letters, zeros - letters);
    return word;
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

QString joined(const QStringList &words) { return words.join(QString()); }

void appendUnique(QStringList &list, const QStringList &words)
{
    for (const QString &word : words)
        if (!list.contains(word)) list.append(word);
}

} // namespace

QStringList foldedWords(QStringView text)
{
    QStringList words;
    QString word;
    // Closes the word being gathered. A run of separators adds no empty word, which lets find read
    // the first character of a word without a check.
    const auto endWord = [&words, &word] {
        if (word.isEmpty()) return;
        words.append(withoutLeadingZeros(word));
        word.clear();
    };
    // Plain ASCII has no accents to split off, so it skips the costlier normalization below.
    if (isAscii(text)) {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u >= 'A' && u <= 'Z')
                word += QChar(u + ('a' - 'A'));
            else if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))
                word += c;
            else
                endWord();
        }
        endWord();
        return words;
    }
    // Decomposed, the accents are marks of their own that are dropped.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD).toCaseFolded();
    for (const QChar c : decomposed) {
        // Skipped, not treated as a separator: a mark is neither letter nor number, so the branch
        // below would cut the word in two at the accent.
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c.isLetterOrNumber())
            word += c;
        else
            endWord();
    }
    endWord();
    return words;
}

NameIndex::NameIndex(const std::vector<DeepSkyObject> &objects)
{
    m_words.reserve(objects.size());
    m_commonWords.reserve(objects.size());
    m_names.reserve(static_cast<qsizetype>(objects.size() * 2));
    for (int index = 0; index < static_cast<int>(objects.size()); ++index) {
        const DeepSkyObject &object = objects[static_cast<size_t>(index)];
        QStringList words, common;
        // The identifier, the Messier number and the designations of rows the
        // catalogue folded into this one ("NGC 2244" for NGC 2239).
        QStringList designations{object.identifier, object.messier};
        designations += object.designations;
        for (const QString &designation : std::as_const(designations)) {
            // A blank field has no words and would otherwise enter the hash under an empty key.
            if (designation.isEmpty()) continue;
            const QStringList parts = foldedWords(designation);
            const QString whole = joined(parts);
            m_names.insert(whole, index); // a later duplicate never hides an earlier object
            appendUnique(words, parts);
            // The joined form counts as a word too, so that a typed "ngc22" is the start of
            // "ngc224".
            appendUnique(words, {whole});
        }
        for (const QString &name : object.commonNames) {
            const QStringList parts = foldedWords(name);
            const QString whole = joined(parts);
            if (!m_names.contains(whole)) m_names.insert(whole, index);
            appendUnique(common, parts);
        }
        appendUnique(words, common);
        // Both lists get one entry per object, even an empty one, or later positions would no
        // longer be the object's index.
        m_words.push_back(std::move(words));
        m_commonWords.push_back(std::move(common));
    }
}

std::optional<int> NameIndex::find(QStringView typed) const
{
    QStringList words = foldedWords(typed);
    if (words.isEmpty()) return std::nullopt;
    // "Messier 31" is "M 31".
    if (words.size() == 2 && words[0] == QLatin1String("messier") && words[1].front().isDigit())
        words[0] = QStringLiteral("m");
    const auto found = m_names.constFind(joined(words));
    if (found != m_names.constEnd()) return found.value();

    // The typed words may stand in any order but must each be a whole common word; beginnings
    // count only in matches.
    std::optional<int> only;
    for (int index = 0; index < static_cast<int>(m_commonWords.size()); ++index) {
        const QStringList &common = m_commonWords[static_cast<size_t>(index)];
        const bool all = std::all_of(words.cbegin(), words.cend(),
                                     [&common](const QString &word) { return common.contains(word); });
        if (!all) continue;
        if (only) return std::nullopt; // more than one object answers
        only = index;
    }
    return only;
}

// The typed words must already be folded as foldedWords does it, since the comparison minds case.
// An empty list matches any valid index.
bool NameIndex::matches(int index, const QStringList &typedWords) const
{
    if (index < 0 || index >= size()) return false;
    const QStringList &words = m_words[static_cast<size_t>(index)];
    for (const QString &typed : typedWords) {
        const bool found = std::any_of(words.cbegin(), words.cend(),
                                       [&typed](const QString &word) { return word.startsWith(typed); });
        if (!found) return false;
    }
    return true;
}

} // namespace sky
