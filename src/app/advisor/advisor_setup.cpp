#include "app/advisor/advisor_setup.h"

std::optional<optics::Decimal> binFactorOfMode(const QString &modeText)
{
    const QString text = modeText.trimmed();
    const qsizetype times = text.indexOf(u'x', 0, Qt::CaseInsensitive);
    if (times <= 0) return std::nullopt;
    // Both sides must agree: "2x2" is a mode, "2x3" is none the advisor knows.
    const auto across = optics::Decimal::parse(QStringView(text).left(times).trimmed());
    const auto down = optics::Decimal::parse(QStringView(text).mid(times + 1).trimmed());
    if (!across || !down || *across != *down || !(*across > 0)) return std::nullopt;
    return across;
}

optics::AdvisorSetup advisorSetupOf(const CurrentSetup &setup)
{
    optics::AdvisorSetup advisor;
    advisor.apertureMillimetres = setup.apertureMillimetres;
    advisor.focalRatio = setup.focalRatio;
    advisor.barlow = setup.barlow;
    advisor.pixelWidthMicrons = setup.pixelWidth;
    advisor.pixelHeightMicrons = setup.pixelHeight;
    advisor.binFactor = setup.binFactor;
    for (const QString &mode : setup.binModes)
        if (const auto factor = binFactorOfMode(mode)) advisor.binFactors.push_back(*factor);
    advisor.readNoiseElectrons = setup.readNoise;
    return advisor;
}
