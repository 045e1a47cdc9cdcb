#include "app/compare/compare_store.h"

#include "app/platform.h"

#include <optional>

namespace {

const QString section = QString::fromLatin1(keys::compare::section);
using keys::compare::rowKey;

// The figures of a setup with their key names, so reading and writing cannot drift apart.
template <typename Setup, typename Visit> void forEachFigure(Setup &s, Visit visit)
{
    visit("Aperture", s.apertureMillimetres);
    visit("FocalRatio", s.focalRatio);
    visit("Barlow", s.barlow);
    visit("PixelWidth", s.pixelWidth);
    visit("PixelHeight", s.pixelHeight);
    visit("ArrayWidth", s.arrayWidth);
    visit("ArrayHeight", s.arrayHeight);
    visit("Bin", s.binFactor);
    visit("FocalLength", s.focalLength);
    visit("EffectiveFocalRatio", s.effectiveFocalRatio);
    visit("ImageScale", s.imageScale);
    visit("FieldWidth", s.fieldWidth);
    visit("FieldHeight", s.fieldHeight);
}
template <typename Setup, typename Visit> void forEachCameraFigure(Setup &s, Visit visit)
{
    visit("FullWell", s.fullWell);
    visit("Gain", s.gain);
    visit("ReadNoise", s.readNoise);
}

std::optional<ComparedSetup> readRow(Platform &platform, int row)
{
    auto read = [&](const char *figure) {
        return platform.readSetting(rowKey(row, figure), QString(), section);
    };
    ComparedSetup stored;
    CurrentSetup &s = stored.setup;
    bool complete = true;
    forEachFigure(s, [&](const char *name, optics::Decimal &value) {
        const auto figure = optics::Decimal::parse(read(name).trimmed());
        if (figure)
            value = *figure;
        else
            complete = false;
    });
    if (!complete) return std::nullopt;
    forEachCameraFigure(s, [&](const char *name, std::optional<optics::Decimal> &value) {
        value = optics::Decimal::parse(read(name).trimmed());
    });
    s.telescopeName = read("Telescope");
    s.cameraName = read("Camera");
    s.binModes = read("BinModes").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool ok = false;
    stored.colour = read("Colour").toInt(&ok);
    if (!ok || stored.colour < 0) stored.colour = 0;
    return stored;
}

} // namespace

CompareState readCompareState(Platform &platform)
{
    CompareState state;
    state.picture = platform.readSetting(keys::compare::Picture);
    state.outlines = platform.readSetting(keys::compare::Outlines) != QLatin1String("0");
    bool ok = false;
    const int count = platform.readSetting(keys::compare::Rows).toInt(&ok);
    for (int row = 1; ok && row <= count && row <= 100; ++row)
        if (const auto stored = readRow(platform, row)) state.rows.append(*stored);
    return state;
}

void saveCompareState(Platform &platform, const CompareState &state)
{
    platform.deleteSection(section);
    platform.saveSetting(keys::compare::Picture, state.picture);
    platform.saveSetting(keys::compare::Outlines, state.outlines ? QStringLiteral("1") : QStringLiteral("0"));
    platform.saveSetting(keys::compare::Rows, QString::number(state.rows.size()));
    for (int i = 0; i < state.rows.size(); ++i) {
        const int row = i + 1;
        auto save = [&](const char *figure, const QString &text) {
            platform.saveSetting(rowKey(row, figure), text, section);
        };
        const CurrentSetup &s = state.rows[i].setup;
        save("Telescope", s.telescopeName);
        save("Camera", s.cameraName);
        save("BinModes", s.binModes.join(QLatin1Char(' ')));
        save("Colour", QString::number(state.rows[i].colour));
        forEachFigure(s,
                      [&](const char *name, const optics::Decimal &value) { save(name, value.toString()); });
        forEachCameraFigure(s, [&](const char *name, const std::optional<optics::Decimal> &value) {
            save(name, value ? value->toString() : QString());
        });
    }
}
