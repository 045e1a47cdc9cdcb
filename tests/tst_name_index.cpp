// Names typed the many ways people type them find the one object they mean,
// from the shipped catalogue; ambiguous or unknown names find nothing, so that
// they can go to the online resolver; the search list's word matching.
#include "sky/deep_sky_contents.h"
#include "sky/name_index.h"
#include "sky/name_lookup.h"

#include <QTest>

using namespace sky;

namespace {

const DeepSkyContents &shipped()
{
    static const auto contents =
        loadDeepSky(qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/data/deep_sky.csv"));
    return *contents;
}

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
    void duplicateNameKeepsTheFirstObject();
    void lookupAnswers_data();
    void lookupAnswers();
};

void NameIndexTest::spellingsFindTheObject_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("identifier");
    const QString m31 = QStringLiteral("NGC 224");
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

// A designation two lines of a user's file both carry finds the first of
// them, as a later duplicate must never hide an earlier object.
void NameIndexTest::duplicateNameKeepsTheFirstObject()
{
    const std::vector<DeepSkyObject> objects{
        object(QStringLiteral("NGC 1"), QStringLiteral("M 1"), {QStringLiteral("First")}),
        object(QStringLiteral("NGC 1"), QStringLiteral("M 1"), {QStringLiteral("Second")}),
    };
    const NameIndex index(objects);
    QCOMPARE(index.find(u"NGC 1"), std::optional<int>(0));
    QCOMPARE(index.find(u"M1"), std::optional<int>(0));
}

void NameIndexTest::lookupAnswers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("problem");
    using Kind = NameAnswer::Kind;
    QTest::newRow("one object") << "m 42" << int(Kind::Found) << "NGC 1976"
                                << "";
    QTest::newRow("a whole name among alike ones") << "rosette nebula" << int(Kind::Found) << "NGC 2238"
                                                   << "";
    QTest::newRow("several objects")
        << "rosette" << int(Kind::Several) << ""
        << "Several objects match: NGC 2237 Rosette A, NGC 2238 Rosette Nebula, NGC 2246 Rosette B.";
    QTest::newRow("more than are named")
        << "cloud" << int(Kind::Several) << ""
        << "Several objects match: IC 1 Cloud 1, IC 2 Cloud 2, IC 3 Cloud 3, IC 4 Cloud 4, IC 5 Cloud 5, "
           "IC 6 Cloud 6, \u2026";
    QTest::newRow("nothing") << "Vega" << int(Kind::Unknown) << ""
                             << "";
}

void NameIndexTest::lookupAnswers()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(QString, identifier);
    QFETCH(QString, problem);
    QByteArray file =
        "identifier,messier,common_names,type,ra,dec,magnitude,major_axis,minor_axis,position_angle\n"
        "NGC 1976,M 42,Great Orion Nebula; Orion Nebula,nebula,83.818667,-5.389667,4,90,60,\n"
        "NGC 2237,,Rosette A,nebula,97.727542,+5.049167,,80,50,\n"
        "NGC 2238,,Rosette Nebula,nebula,97.668208,+5.013056,6,80,60,\n"
        "NGC 2246,,Rosette B,nebula,98.140833,+5.128278,,10,10,90\n"
        "NGC 4258,M 106,,galaxy,184.739583,+47.303972,9.14,16.98,7.24,150\n";
    for (int i = 1; i <= 7; ++i)
        file += "IC " + QByteArray::number(i) + ",,Cloud " + QByteArray::number(i) + ",nebula,10,10,,,,\n";
    DeepSkyContents contents;
    contents.reading = readDeepSky(file);
    contents.index = NameIndex(contents.reading.objects);
    const NameAnswer answer = lookUpName(contents, typed);
    QCOMPARE(int(answer.kind), kind);
    QCOMPARE(answer.object ? answer.object->identifier : QString(), identifier);
    QCOMPARE(answer.problem, problem);
}

QTEST_GUILESS_MAIN(NameIndexTest)
#include "tst_name_index.moc"
