/*
 * Picks a round spacing for declination and for right ascension, then samples each grid line on
 * the sky and projects it into the frame's pixels. The frame's size decides the two steps, its
 * centre and half-diagonal decide the range of sky to cover, and one shared tracer turns both
 * kinds of line into polylines. The tracer also finds the spot for the label. A frame without a
 * centre or a positive width gives an empty list, and a line with no drawable piece is left out.
 */
#include "app/framing/sky_grid.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace framing {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int samples = 96; // points along each line: smooth at any step

QString twoDigits(long long value) { return QString::number(value).rightJustified(2, u'0'); }

// Steps of declination in arc-minutes and of right ascension in seconds of time.
constexpr double decSteps[] = {1, 2, 5, 10, 15, 20, 30, 60, 120, 300, 600, 1200};
constexpr double raSteps[] = {1,   2,   5,    10,   15,   30,   60,    120,  300,
                              600, 900, 1200, 1800, 3600, 7200, 10800, 21600};

QString raLabel(double seconds, double stepSeconds)
{
    // The remainder takes a value that rounds up to 86400 seconds back to 00h.
    const long long whole = std::llround(seconds) % 86400;
    QString text = twoDigits(whole / 3600) + QStringLiteral("h");
    // Smaller units appear only where the step needs them: at a step of 1800 seconds, 48600 reads
    // "13h 30m", while at 3600 the labels stop at the hours.
    if (std::fmod(stepSeconds, 3600) != 0) text += u' ' + twoDigits(whole / 60 % 60) + QStringLiteral("m");
    if (std::fmod(stepSeconds, 60) != 0) text += u' ' + twoDigits(whole % 60) + QStringLiteral("s");
    return text;
}

QString decLabel(double arcmin, double stepArcmin)
{
    const long long whole = std::llround(std::abs(arcmin));
    // The sign is tested after rounding, so a sum that ends a hair below zero on the equator reads
    // "+00°" and not "-00°".
    QString text = (arcmin < 0 && whole > 0 ? QStringLiteral("-") : QStringLiteral("+")) +
                   twoDigits(whole / 60) + QStringLiteral("\u00b0");
    if (std::fmod(stepArcmin, 60) != 0) text += u' ' + twoDigits(whole % 60) + u'\'';
    return text;
}

} // namespace

std::vector<GridLine> skyGrid(const optics::SkyPicture &frame)
{
    std::vector<GridLine> lines;
    if (!frame.centre || frame.widthArcmin <= 0 || frame.widthPixels <= 0) return lines;
    const optics::SkyPosition centre = *frame.centre;
    const double heightArcmin = frame.heightPixels / frame.pixelsPerArcmin();
    const double widthArcmin = frame.widthArcmin;
    const QRectF inside(0, 0, frame.widthPixels, frame.heightPixels);

    // About six lines across the frame's larger side.
    const double larger = std::max(widthArcmin, heightArcmin);
    double decStep = decSteps[std::size(decSteps) - 1];
    // The first step that fits wins: for 60 arc-minutes, 5 would give 12 intervals and 10 gives 6,
    // so 10 is taken. Past 140 degrees nothing fits and the largest step stays.
    for (double step : decSteps)
        if (larger / step <= 7) {
            decStep = step;
            break;
        }
    const double cosDec = std::cos(centre.decDegrees * pi / 180);
    double raStep = raSteps[std::size(raSteps) - 1];
    // A second of right ascension spans a quarter of an arc-minute on the equator and shrinks with
    // the cosine of the declination. For 60 arc-minutes at 60 degrees, a step of 60 gives 60 / (15
    // * 0.5) = 8, too many, so 120 is taken and gives 4.
    for (double step : raSteps)
        if (larger / (step / 4 * std::max(cosDec, 1e-9)) <= 7) {
            raStep = step;
            break;
        }

    // The part of the sky the frame can show: a circle of its half-diagonal.
    const double reach = std::hypot(widthArcmin, heightArcmin) / 2 / 60; // degrees
    const double decLow = std::max(-90.0, centre.decDegrees - reach);
    const double decHigh = std::min(90.0, centre.decDegrees + reach);
    double raLow = 0, raHigh = 360;
    const double spread = std::sin(reach * pi / 180) / std::max(cosDec, 1e-12);
    // A circle that holds a pole meets every right ascension, so the full turn stays. Otherwise
    // the half-width grows towards the poles. The limits may fall below 0 or pass 360 here;
    // positions are normalized when used.
    if (decHigh < 90 && decLow > -90 && spread < 1) {
        const double half = std::asin(spread) * 180 / pi;
        raLow = centre.raDegrees - half;
        raHigh = centre.raDegrees + half;
    }

    // Points outside the frame stay in the piece, so lines run on past the edges; only the label's
    // spot must lie inside. A lone point makes no line and is dropped.
    auto trace = [&](GridLine &line, auto positionAt) {
        std::vector<QPointF> piece;
        for (int i = 0; i <= samples; ++i) {
            const std::optional<optics::SkyOffset> offset = optics::skyToOffset(centre, positionAt(i));
            if (!offset) {
                if (piece.size() > 1) line.pieces.push_back(piece);
                piece.clear();
                continue;
            }
            const QPointF point = optics::offsetToPixels(frame, *offset);
            piece.push_back(point);
            if (!inside.contains(point)) continue;
            // Right ascension is named at the bottom edge, declination at the left.
            const bool better = !line.labelled || (line.rightAscension ? point.y() > line.labelAt.y()
                                                                       : point.x() < line.labelAt.x());
            if (better) {
                line.labelAt = point;
                line.labelled = true;
            }
        }
        if (piece.size() > 1) line.pieces.push_back(piece);
    };

    const double decStepDegrees = decStep / 60;
    for (double dec = std::ceil(decLow / decStepDegrees) * decStepDegrees; dec <= decHigh + 1e-9;
         dec += decStepDegrees) {
        if (std::abs(dec) >= 90 - 1e-9) continue; // a pole is a point
        GridLine line;
        line.label = decLabel(dec * 60, decStep);
        trace(line, [&](int i) {
            return optics::SkyPosition{optics::normalizedDegrees(raLow + (raHigh - raLow) * i / samples),
                                       dec};
        });
        if (!line.pieces.empty()) lines.push_back(std::move(line));
    }
    const double raStepDegrees = raStep / 240;
    // The upper end is left out, or a full turn would draw 0h a second time at 360 degrees.
    for (double ra = std::ceil(raLow / raStepDegrees) * raStepDegrees; ra < raHigh - 1e-9;
         ra += raStepDegrees) {
        GridLine line;
        line.rightAscension = true;
        line.label = raLabel(optics::normalizedDegrees(ra) * 240, raStep);
        trace(line, [&](int i) {
            return optics::SkyPosition{optics::normalizedDegrees(ra),
                                       decLow + (decHigh - decLow) * i / samples};
        });
        if (!line.pieces.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace framing
