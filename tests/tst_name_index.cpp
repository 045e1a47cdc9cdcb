// Names typed the many ways people type them find the one object they mean,
// from the shipped catalogue; ambiguous or unknown names find nothing, so that
// they can go to the online resolver; the search list's word matching.
#include "sky/deep_sky_contents.h"
#include "sky/name_index.h"

#include <QTest>

using namespace sky;

namespace {

// Feeds typed names to two kinds of index and checks which object, if any, comes back. The
// spelling and unknown-name tests ask the catalogue under the source tree, loaded once by a local
// static and shared by their rows. The accent and prefix tests build a small NameIndex from
// objects made on the spot, so they do not depend on the catalogue's contents. A lookup with find
// gives one object or nothing, while matches holds one object against words already folded.
const DeepSkyContents &shipped()
{
    static const auto contents =
        loadDeepSky(qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/data/deep_sky.csv"));
    return *contents;
}

// Fills only the three fields that hold names; everything else stays as DeepSkyObject makes it, so
// these objects serve for name tests alone.
DeepSkyObject object(const QString &identifier, const QString &messier, const QStringList &names)
{
    DeepSkyObject made;
    made.identifier = identifier;
    made.messier = messier;
    made.commonNames = names;
    return made;
}

} // namespace

class NameIndexTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void spellingsFindTheObject_data();
    void spellingsFindTheObject();
    void unknownOrAmbiguousFindNothing_data();
    void unknownOrAmbiguousFindNothing();
    void accentsAndCaseFold();
    void searchWordsArePrefixes_data();
    void searchWordsArePrefixes();
};

void NameIndexTest::spellingsFindTheObject_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("identifier");
    const QString m31 = QStringLiteral("NGC 224");
    // Each spelling is also its row's name, so a failure shows the exact text typed. Plain
    // "andromeda" is only one word of the common name and must still be enough.
    for (const char *typed :
         {"M31", "m 31", "M 031", "M  31 ", "NGC224", "ngc 224", "NGC 0224", "ngc0224", "Andromeda Galaxy",
          "andromeda galaxy", "andromeda", "ANDROMEDA", "Messier 31", "messier 031"})
        QTest::newRow(typed) << QString::fromLatin1(typed) << m31;
    QTest::newRow("IC by number") << QStringLiteral("ic434") << QStringLiteral("IC 434");
    QTest::newRow("Messier only in the names") << QStringLiteral("M102") << QStringLiteral("NGC 5866");
    QTest::newRow("Messier number from the addendum") << QStringLiteral("m45") << QStringLiteral("Mel 22");
    QTest::newRow("common name") << QStringLiteral("pleiades") << QStringLiteral("Mel 22");
    QTest::newRow("one of two common names") << QStringLiteral("orion nebula") << QStringLiteral("NGC 1976");
    QTest::newRow("suffix letter") << QStringLiteral("NGC 5195") << QStringLiteral("NGC 5195");
    QTest::newRow("component") << QStringLiteral("ic 80 ned 01") << QStringLiteral("IC 80 NED01");
}

void NameIndexTest::spellingsFindTheObject()
{
    QFETCH(QString, typed);
    QFETCH(QString, identifier);
    const DeepSkyObject *found = shipped().find(typed);
    // A null pointer means that nothing was found. The check then leaves the test, so the line
    // below has an object to read.
    QVERIFY2(found, qPrintable(typed));
    QCOMPARE(found->identifier, identifier);
}

void NameIndexTest::unknownOrAmbiguousFindNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
    QTest::newRow("no such number") << QStringLiteral("M 111");
    QTest::newRow("star name") << QStringLiteral("Vega");
    QTest::newRow("many nebulae") << QStringLiteral("nebula");
    // A lookup wants whole words, so "andro" finds nothing here, though the same text counts as a
    // match in the prefix test further down.
    QTest::newRow("prefix alone") << QStringLiteral("andro");
    QTest::newRow("catalogue alone") << QStringLiteral("NGC");
}

void NameIndexTest::unknownOrAmbiguousFindNothing()
{
    QFETCH(QString, typed);
    QVERIFY(!shipped().find(typed));
}

void NameIndexTest::accentsAndCaseFold()
{
    const std::vector<DeepSkyObject> objects{
        object(QStringLiteral("NGC 1"), {}, {QStringLiteral("Nébuleuse de l'Œil")}),
        object(QStringLiteral("NGC 2"), {}, {QStringLiteral("STRASSE Galaxie")}),
    };
    const NameIndex index(objects);
    QCOMPARE(index.find(u"nebuleuse de l oeil"), std::optional<int>()); // Œ is a letter of its own
    QCOMPARE(index.find(u"NEBULEUSE"), std::optional<int>(0));
    QCOMPARE(index.find(u"Nebuleuse de l'Œil"), std::optional<int>(0));
    QCOMPARE(index.find(u"strasse"), std::optional<int>(1));
    // Accents and case go, the hyphen parts two words as a blank does, and 007 loses its leading
    // zeros to become 7.
    QCOMPARE(foldedWords(u"Ångström-Nébula 007"),
             (QStringList{QStringLiteral("angstrom"), QStringLiteral("nebula"), QStringLiteral("7")}));
}

void NameIndexTest::searchWordsArePrefixes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("matches");
    QTest::newRow("start of a name") << QStringLiteral("andro") << true;
    QTest::newRow("two words any order") << QStringLiteral("galaxy andromeda") << true;
    QTest::newRow("identifier start") << QStringLiteral("ngc 22") << true;
    QTest::newRow("compact identifier") << QStringLiteral("NGC22") << true;
    QTest::newRow("messier start") << QStringLiteral("m3") << true;
    QTest::newRow("leading zeros") << QStringLiteral("M 031") << true;
    // "andromeda" begins a word of the object but "nebula" begins none, and one typed word without
    // a partner is enough to reject it.
    QTest::newRow("one word missing") << QStringLiteral("andromeda nebula") << false;
    QTest::newRow("middle of a word") << QStringLiteral("dromeda") << false;
}

void NameIndexTest::searchWordsArePrefixes()
{
    QFETCH(QString, typed);
    QFETCH(bool, matches);
    const std::vector<DeepSkyObject> objects{
        object(QStringLiteral("NGC 224"), QStringLiteral("M 31"), {QStringLiteral("Andromeda Galaxy")})};
    const NameIndex index(objects);
    QCOMPARE(index.matches(0, foldedWords(typed)), matches);
}

QTEST_GUILESS_MAIN(NameIndexTest)
#include "tst_name_index.moc"
