// What the settings file holds for the framing window and the comparison is
// the user's to edit. Any text of a framing record reads as sound facts or
// none, and sound facts write back to a text that reads the same; any
// comparison rows read as rows whose table texts can be made, or are left
// out, never a crash.
//
// The input: the first line is a framing record; the rest are "key=value"
// lines of the settings section "Compare".
#include "app/compare/compare_row.h"
#include "app/compare/compare_store.h"
#include "app/framing/framing_pictures.h"
#include "app/platform.h"
#include "catalogue/file_system.h"
#include "optics/advisor_inputs.h"

#include <QHash>
#include <QLocale>
#include <cstdint>
#include <cstdlib>

namespace {

// Settings from the input; every other service is absent.
class InputPlatform : public Platform {
public:
    QHash<QString, QString> values;
    QString readSetting(const QString &key, const QString &fallback, const QString &section) override
    {
        return values.value(section + u'/' + key, fallback);
    }
    void saveSetting(const QString &key, const QString &value, const QString &section) override
    {
        values.insert(section + u'/' + key, value);
    }
    void deleteSection(const QString &) override {}
    bool flushSettings(QString *) override { return true; }
    QString settingsLocation() const override { return {}; }
    void messageBox(const QString &) override {}
    Answer askYesNo(const QString &) override { return No; }
    QString askSaveFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString askOpenFileName(const QString &, const QString &, const QString &) override { return {}; }
    bool openUrl(const QUrl &) override { return false; }
    QString currentDirectory() const override { return {}; }
    QStringList listFiles(const QString &, const QStringList &) const override { return {}; }
    catalogue::FileSystem &fileSystem() override { std::abort(); }
    QImage loadPicture(const QString &, QSize, QString *) override { return {}; }
    void processEvents() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = text.split(u'\n');

    if (const auto facts = framing::readFacts(lines.value(0))) {
        const auto again = framing::readFacts(framing::factsText(*facts));
        if (!again || framing::factsText(*again) != framing::factsText(*facts)) std::abort();
    }

    InputPlatform platform;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype equals = lines[i].indexOf(u'=');
        if (equals > 0)
            platform.values.insert(QStringLiteral("Compare/") + lines[i].left(equals),
                                   lines[i].mid(equals + 1));
    }
    const CompareState state = readCompareState(platform);
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    static const std::optional<optics::AdvisorInputs> inputs =
        optics::readAdvisorInputs({QStringLiteral("2.5"), QStringLiteral("20.5"), QStringLiteral("300"),
                                   QStringLiteral("80"), QStringLiteral("0"), QStringLiteral("5")},
                                  locale)
            .inputs;
    std::vector<CompareRow> rows;
    for (const ComparedSetup &row : state.rows) {
        rows.push_back(compareRow(row.setup, std::nullopt, locale));
        rows.push_back(compareRow(row.setup, inputs, locale));
    }
    (void)bestCells(rows);
    return 0;
}
