#include "catalogue/equipment_search.h"

namespace catalogue {

namespace {

bool holdsEveryWord(const QString &name, const QStringList &words)
{
    for (const QString &word : words)
        if (!name.contains(word)) return false;
    return true;
}

void collect(const QStringList &names, Kind kind, const QStringList &words, QVector<EquipmentMatch> &out)
{
    for (int row = 0; row < names.size(); ++row)
        if (holdsEveryWord(names[row], words)) out.append(EquipmentMatch{kind, row});
}

} // namespace

QString foldForSearch(QStringView text)
{
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        const QChar::Category category = ch.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        kept.append(ch);
    }
    return kept.toCaseFolded();
}

QStringList searchWords(QStringView query)
{
    // Folded first: a compatibility form may decompose into a blank and a mark.
    const QString folded = foldForSearch(query);
    QStringList words;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= folded.size(); ++i) {
        if (i < folded.size() && !folded[i].isSpace()) continue;
        if (i > start) words.append(folded.mid(start, i - start));
        start = i + 1;
    }
    return words;
}

EquipmentIndex::EquipmentIndex(const QVector<ScopeRecord> &scopes, const QVector<CameraRecord> &cameras)
{
    m_scopeNames.reserve(scopes.size());
    for (const ScopeRecord &scope : scopes)
        m_scopeNames.append(foldForSearch(scope.name));
    m_cameraNames.reserve(cameras.size());
    for (const CameraRecord &camera : cameras)
        m_cameraNames.append(foldForSearch(camera.name));
}

QVector<EquipmentMatch> EquipmentIndex::find(QStringView query, KindFilter filter) const
{
    const QStringList words = searchWords(query);
    QVector<EquipmentMatch> found;
    if (filter != KindFilter::Cameras) collect(m_scopeNames, Kind::Telescope, words, found);
    if (filter != KindFilter::Telescopes) collect(m_cameraNames, Kind::Camera, words, found);
    return found;
}

} // namespace catalogue
