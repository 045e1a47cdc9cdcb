#pragma once
// The sky pictures, each 60 arc-minutes across with north up and east to
// the left: the shipped pictures at 20 pixels per arc-minute and the
// built-in one at 12.

#include "galaxies.h"
#include "stars.h"

#include <QPointF>

#include <vector>

namespace pictures {

inline constexpr int kSkySide = 1200; // pixels across 60 arc-minutes
inline constexpr double kPixelsPerArcmin = kSkySide / 60.0;
// Linear level where the display stretch turns from proportional to
// logarithmic: low enough to show the faintest stars above the sky.
inline constexpr double kSkySoftness = 0.012;

// Linear sky glow of a dark site, a touch blue.
inline Rgb darkSky() { return {0.0026, 0.0028, 0.0034}; }

inline QImage drawM13()
{
    Canvas canvas(kSkySide, kSkySide);
    Random random(13);
    StarLook look;
    look.spikeMag = 9.0;
    look.spikeAngle = radians(12.0);
    addSkyBackground(canvas, random, darkSky(), 0.15, 0.00035);
    scatterStars(canvas, random, {1300, 9.0, 19.0, 0.27}, look);
    // Two seventh-magnitude field stars flank the cluster.
    addStar(canvas, 860.0, 470.0, 7.1, 0.95, look);
    addStar(canvas, 318.0, 742.0, 7.6, 0.25, look);
    // NGC 6207, a small spiral 28' north-east of the cluster: 16.4' east and
    // 22.3' north of it on the tangent plane, as the deep-sky catalogue has it.
    Galaxy ngc6207;
    ngc6207.x = 600.0 - 16.43 * kPixelsPerArcmin;
    ngc6207.y = 600.0 - 22.30 * kPixelsPerArcmin;
    ngc6207.scaleLength = 9.0;
    ngc6207.axisRatio = 0.38;
    ngc6207.positionAngle = radians(15.0);
    ngc6207.brightness = 0.08;
    ngc6207.bulgeRadius = 2.5;
    ngc6207.bulgeBrightness = 0.3;
    ngc6207.arms = 2;
    ngc6207.armContrast = 0.3;
    ngc6207.seed = 6207;
    addGalaxy(canvas, random, ngc6207);
    // The cluster itself: about 20' across to the eye, with a dense core.
    StarCluster m13;
    m13.x = 600.0;
    m13.y = 600.0;
    m13.coreRadius = 0.62 * kPixelsPerArcmin;
    m13.tidalRadius = 18.0 * kPixelsPerArcmin;
    m13.stars = 11000;
    m13.brightest = 11.9;
    m13.faintest = 19.5;
    m13.glow = 0.6;
    addStarCluster(canvas, random, m13, look);
    return stretched(canvas, kSkySoftness);
}

inline QImage drawM51()
{
    Canvas canvas(kSkySide, kSkySide);
    Random random(51);
    StarLook look;
    look.spikeMag = 9.5;
    look.spikeAngle = radians(-8.0);
    addSkyBackground(canvas, random, darkSky(), -0.12, 0.00035);
    scatterStars(canvas, random, {700, 9.5, 19.0, 0.24}, look);
    addStar(canvas, 262.0, 228.0, 8.8, 0.62, look);
    addStar(canvas, 930.0, 1010.0, 9.3, 1.2, look);

    Galaxy whirlpool;
    whirlpool.x = 600.0;
    whirlpool.y = 600.0;
    whirlpool.scaleLength = 27.0;
    whirlpool.extent = 4.2;
    whirlpool.axisRatio = 0.84;
    whirlpool.positionAngle = radians(163.0);
    whirlpool.brightness = 0.2;
    whirlpool.bulgeRadius = 5.0;
    whirlpool.bulgeBrightness = 2.5;
    whirlpool.arms = 2;
    whirlpool.pitch = radians(15.0);
    whirlpool.armContrast = 0.6;
    whirlpool.armDust = 0.55;
    whirlpool.knots = 170;
    whirlpool.seed = 5194;

    // NGC 5195, 4.3' to the north: the Whirlpool's outer arm runs on to it.
    Galaxy companion;
    companion.x = whirlpool.x - 1.17 * kPixelsPerArcmin;
    companion.y = whirlpool.y - 4.26 * kPixelsPerArcmin;
    companion.scaleLength = 11.0;
    companion.extent = 4.5;
    companion.axisRatio = 0.8;
    companion.positionAngle = radians(80.0);
    companion.brightness = 0.12;
    companion.bulgeRadius = 5.0;
    companion.bulgeBrightness = 1.6;
    companion.diskColour = Rgb{1.0, 0.84, 0.62};
    companion.bulgeColour = Rgb{1.0, 0.8, 0.58};
    companion.seed = 5195;

    // Turn the arms so that the first one passes through the companion.
    const GalaxyFrame frame(whirlpool);
    double cu = 0.0, cw = 0.0;
    frame.toPlane(companion.x - whirlpool.x, companion.y + 9.0 - whirlpool.y, cu, cw);
    const double companionRadius = std::hypot(cu, cw);
    whirlpool.armPhase =
        std::atan2(cw, cu) - std::log(companionRadius / whirlpool.scaleLength) / std::tan(whirlpool.pitch);
    addGalaxy(canvas, random, whirlpool);
    addGalaxy(canvas, random, companion);

    // The bridge: that arm brightened on its way out, and the dust it
    // carries in front of the companion's southern half.
    std::vector<QPointF> bridge;
    for (int i = 0; i <= 200; ++i) {
        const double r = companionRadius * (0.6 + 0.45 * i / 200.0);
        const double theta = armPhaseAt(whirlpool, r);
        double dx = 0.0, dy = 0.0;
        frame.toSky(r * std::cos(theta), r * std::sin(theta), dx, dy);
        bridge.emplace_back(whirlpool.x + dx, whirlpool.y + dy);
    }
    for (std::size_t i = 0; i < bridge.size(); i += 2) {
        const double t = double(i) / bridge.size();
        addGaussianSpot(canvas, bridge[i].x(), bridge[i].y(), 4.0, kYoungStars * (0.009 * (1.0 - 0.6 * t)));
    }
    forEachPixelNear(canvas, companion.x, companion.y, 3.0 * companion.scaleLength,
                     [&](int px, int py, double dx, double dy) {
                         const QPointF p(companion.x + dx, companion.y + dy);
                         double nearest = 1e9;
                         for (std::size_t i = bridge.size() / 2; i < bridge.size(); ++i)
                             nearest =
                                 std::min(nearest, std::hypot(p.x() - bridge[i].x(), p.y() - bridge[i].y()));
                         const double k = 1.0 - 0.55 * std::exp(-nearest * nearest / (2.0 * 3.5 * 3.5));
                         Rgb &c = canvas.at(px, py);
                         c = Rgb{c.r * std::pow(k, 0.85), c.g * k, c.b * std::pow(k, 1.15)};
                     });
    return stretched(canvas, kSkySoftness);
}

inline QImage drawM27()
{
    Canvas canvas(kSkySide, kSkySide);
    Random random(27);
    StarLook look;
    look.spikeMag = 8.6;
    look.spikeAngle = radians(5.0);
    addSkyBackground(canvas, random, Rgb{0.0030, 0.0028, 0.0032}, 0.2, 0.00035);
    // Vulpecula: a rich Milky Way field.
    const Noise richness(271);
    scatterStars(canvas, random, {12000, 8.0, 19.2, 0.34}, look,
                 [&](double x, double y) { return 0.55 + 0.45 * richness.fbm(x / 420.0, y / 420.0, 3); });
    addStar(canvas, 176.0, 318.0, 7.4, 1.1, look);

    // The nebula: an 8' x 5.7' oval. Its bright hourglass (the "apple core")
    // runs along the short axis; the fainter "ears" fill out the long one.
    const double cx = 604.0, cy = 596.0;
    const double a = 2.85 * kPixelsPerArcmin, b = 4.0 * kPixelsPerArcmin;
    const double pa = radians(25.0);
    const double sa = std::sin(pa), ca = std::cos(pa);
    const Noise filaments(2727);
    forEachPixelNear(canvas, cx, cy, 1.5 * b, [&](int px, int py, double dx, double dy) {
        const double u = -dx * sa - dy * ca; // along the hourglass
        const double v = dx * ca - dy * sa;  // across it
        const double e = std::sqrt((u / a) * (u / a) + (v / b) * (v / b));
        const double texture = 0.6 + 0.8 * clamp01(0.5 + 0.9 * filaments.fbm(dx / 18.0, dy / 18.0, 5));
        const double streaks = 0.7 + 0.6 * filaments.ridges(dx / 26.0 + 3.0, dy / 26.0, 3);
        const double inside = 1.0 - smoothstep(0.8, 1.06, e);
        const double waist = b * (0.24 + 0.5 * std::pow(std::abs(u) / a, 1.4));
        const double hourglass = (1.0 - smoothstep(waist - 12.0, waist + 12.0, std::abs(v))) * inside;
        const double ears = inside * (1.0 - hourglass);
        const double halo = std::exp(-std::pow(std::max(0.0, e - 0.95) / 0.25, 2.0)) * (1.0 - inside);
        const double oxygen = std::exp(-e * e / 0.3);
        Rgb light = mix(kHydrogenAlpha, kOxygen, 0.15 + 0.75 * oxygen) * (0.12 * hourglass * texture);
        light = light + kHydrogenAlpha * (0.05 * hourglass * smoothstep(0.6, 1.0, e) * streaks);
        light = light + mix(kHydrogenAlpha, kOxygen, 0.35 * oxygen) * (0.022 * ears * texture * streaks);
        light = light + kHydrogenAlpha * (0.007 * halo * texture);
        canvas.add(px, py, light);
    });
    addStar(canvas, cx, cy, 13.8, -0.3, look); // the hot white dwarf at the centre
    return stretched(canvas, kSkySoftness);
}

inline QImage drawM35()
{
    Canvas canvas(kSkySide, kSkySide);
    Random random(35);
    StarLook look;
    look.spikeMag = 9.0;
    look.spikeAngle = radians(20.0);
    addSkyBackground(canvas, random, darkSky(), 0.1, 0.00035);
    scatterStars(canvas, random, {6500, 9.0, 18.8, 0.33}, look);

    // The picture is placed with M 35 at its centre, north up and east left.
    StarCluster m35;
    m35.x = kSkySide / 2.0;
    m35.y = kSkySide / 2.0;
    m35.coreRadius = 6.0 * kPixelsPerArcmin;
    m35.tidalRadius = 17.0 * kPixelsPerArcmin;
    m35.stars = 420;
    m35.brightest = 7.8;
    m35.faintest = 15.5;
    m35.slope = 0.26;
    m35.old = false;
    addStarCluster(canvas, random, m35, look);

    // NGC 2158: a far older, richer and more distant cluster 27' south-west,
    // where the deep-sky catalogue has it: 22.7' west and 14.5' south of M 35
    // on the tangent plane.
    StarCluster ngc2158;
    ngc2158.x = m35.x + 22.70 * kPixelsPerArcmin;
    ngc2158.y = m35.y + 14.51 * kPixelsPerArcmin;
    ngc2158.coreRadius = 0.8 * kPixelsPerArcmin;
    ngc2158.tidalRadius = 4.5 * kPixelsPerArcmin;
    ngc2158.stars = 900;
    ngc2158.brightest = 15.0;
    ngc2158.faintest = 19.5;
    ngc2158.glow = 0.05;
    addStarCluster(canvas, random, ngc2158, look);
    return stretched(canvas, kSkySoftness);
}

inline QImage drawCygnusField()
{
    Canvas canvas(kSkySide, kSkySide);
    Random random(1961);
    StarLook look;
    look.fwhm = 2.0;
    look.zeroMag = 15.6;
    look.spikeMag = 8.0;
    look.spikeAngle = radians(-15.0);
    addSkyBackground(canvas, random, Rgb{0.0030, 0.0027, 0.0028}, 0.1, 0.0003);

    // Star clouds glowing with unresolved stars, a winding dark lane of dust
    // with fingers and globules, and wisps of glowing hydrogen.
    const Noise clouds(7000);
    const Noise dust(7001);
    const Noise hydrogen(7002);
    const auto dustAt = [&](double x, double y) {
        const double offset =
            (x * 0.62 + y * 0.78 - 880.0 + 160.0 * dust.fbm(x / 500.0, y / 500.0, 3)) / 95.0;
        const double lane = std::exp(-offset * offset) * (0.75 + 0.25 * dust.fbm(x / 90.0, y / 90.0, 4));
        const double fingers = smoothstep(0.72, 0.92, dust.ridges(x / 330.0 + 7.0, y / 330.0, 4));
        const double globules = smoothstep(0.3, 0.65, dust.fbm(x / 230.0 - 20.0, y / 230.0, 5));
        return clamp01(1.1 * lane + 0.7 * fingers + 0.75 * globules);
    };
    const auto richnessAt = [&](double x, double y) {
        return 0.4 + 0.6 * clamp01(0.5 + 0.9 * clouds.fbm(x / 420.0, y / 420.0, 4));
    };
    std::vector<double> dustMap(static_cast<std::size_t>(kSkySide) * kSkySide);
    for (int y = 0; y < kSkySide; ++y) {
        for (int x = 0; x < kSkySide; ++x) {
            const double thickness = dustAt(x, y);
            dustMap[static_cast<std::size_t>(y) * kSkySide + x] = thickness;
            const double clear = 1.0 - 0.95 * thickness;
            const double glow = 0.016 * richnessAt(x, y) * (0.75 + 0.25 * clouds.fbm(x / 35.0, y / 35.0, 3));
            const double wisps = std::pow(hydrogen.ridges(x / 300.0, y / 300.0, 5), 5.0) *
                                 smoothstep(-0.1, 0.45, hydrogen.fbm(x / 600.0, y / 600.0, 2));
            const Rgb light = Rgb{1.0, 0.88, 0.74} * glow + kHydrogenAlpha * (0.05 * wisps);
            canvas.at(x, y) = canvas.at(x, y) + light * clear;
        }
    }
    scatterStars(canvas, random, {42000, 7.5, 19.3, 0.38}, look, [&](double x, double y) {
        const double thickness =
            dustMap[static_cast<std::size_t>(y) * kSkySide + static_cast<std::size_t>(x)];
        return richnessAt(x, y) * (1.0 - 0.93 * thickness);
    });
    return stretched(canvas, kSkySoftness);
}

inline QImage drawHighLatitudeField()
{
    Canvas canvas(kSkySide, kSkySide);
    Random random(9090);
    StarLook look;
    look.spikeMag = 9.5;
    look.spikeAngle = radians(30.0);
    addSkyBackground(canvas, random, Rgb{0.0025, 0.0027, 0.0034}, -0.1, 0.00035);
    scatterStars(canvas, random, {650, 9.0, 19.0, 0.23}, look);
    addStar(canvas, 842.0, 276.0, 8.3, 0.55, look);

    // Far from the Milky Way the background is full of distant galaxies.
    for (int i = 0; i < 60; ++i) {
        Galaxy faint;
        faint.x = random.uniform(30.0, kSkySide - 30.0);
        faint.y = random.uniform(30.0, kSkySide - 30.0);
        faint.scaleLength = 1.2 + 3.5 * std::pow(random.uniform(), 2.0);
        faint.axisRatio = random.uniform(0.25, 1.0);
        faint.positionAngle = random.uniform(0.0, kPi);
        faint.brightness = random.uniform(0.015, 0.06);
        faint.bulgeRadius = 0.6 * faint.scaleLength;
        faint.bulgeBrightness = random.uniform(0.05, 0.4);
        faint.diskColour = mix(kYoungStars, kOldStars, random.uniform(0.3, 1.0));
        faint.seed = 100 + i;
        addGalaxy(canvas, random, faint);
    }
    Galaxy edgeOn;
    edgeOn.x = 430.0;
    edgeOn.y = 520.0;
    edgeOn.scaleLength = 17.0;
    edgeOn.extent = 4.0;
    edgeOn.axisRatio = 0.17;
    edgeOn.positionAngle = radians(128.0);
    edgeOn.brightness = 0.12;
    edgeOn.bulgeRadius = 6.0;
    edgeOn.bulgeBrightness = 0.9;
    edgeOn.edgeDust = 0.75;
    edgeOn.diskColour = Rgb{0.95, 0.93, 0.9};
    edgeOn.seed = 31;
    addGalaxy(canvas, random, edgeOn);
    Galaxy faceOn;
    faceOn.x = 790.0;
    faceOn.y = 760.0;
    faceOn.scaleLength = 10.0;
    faceOn.extent = 4.2;
    faceOn.axisRatio = 0.7;
    faceOn.positionAngle = radians(40.0);
    faceOn.brightness = 0.09;
    faceOn.bulgeRadius = 2.5;
    faceOn.bulgeBrightness = 0.8;
    faceOn.arms = 2;
    faceOn.pitch = radians(22.0);
    faceOn.armContrast = 0.7;
    faceOn.armDust = 0.3;
    faceOn.knots = 25;
    faceOn.seed = 32;
    addGalaxy(canvas, random, faceOn);
    return stretched(canvas, kSkySoftness);
}

inline QImage drawM57()
{
    Canvas canvas(kSkySide, kSkySide);
    Random random(57);
    StarLook look;
    look.spikeMag = 8.8;
    look.spikeAngle = radians(-20.0);
    addSkyBackground(canvas, random, darkSky(), 0.12, 0.00035);
    const Noise richness(571);
    scatterStars(canvas, random, {5500, 8.0, 19.2, 0.33}, look,
                 [&](double x, double y) { return 0.6 + 0.4 * richness.fbm(x / 500.0, y / 500.0, 3); });
    addStar(canvas, 985.0, 372.0, 8.2, 0.1, look);

    // The ring: 1.4' x 1.0', hollow, green-blue inside and red at the rim.
    const double cx = 600.0, cy = 600.0;
    const double a = 0.7 * kPixelsPerArcmin, b = 0.5 * kPixelsPerArcmin;
    const double pa = radians(60.0);
    const double sa = std::sin(pa), ca = std::cos(pa);
    forEachPixelNear(canvas, cx, cy, 2.2 * a, [&](int px, int py, double dx, double dy) {
        const double u = -dx * sa - dy * ca;
        const double v = dx * ca - dy * sa;
        const double e = std::sqrt((u / a) * (u / a) + (v / b) * (v / b));
        // Seen down its axis the ring is brightest along its flanks.
        const double flanks = 0.65 + 0.35 * (v / b) * (v / b) / (e * e + 1e-6);
        const double ring = flanks * std::exp(-std::pow((e - 0.78) / 0.22, 2.0));
        const double hollow = 1.0 - smoothstep(0.3, 0.75, e);
        const double halo = std::exp(-std::pow(std::max(0.0, e - 1.0) / 0.5, 2.0));
        const Rgb inner{0.8, 1.0, 0.75}, middle{1.0, 0.82, 0.6};
        const Rgb tint = e < 0.8 ? mix(inner, middle, smoothstep(0.5, 0.8, e))
                                 : mix(middle, kHydrogenAlpha, smoothstep(0.85, 1.15, e));
        Rgb light = tint * (0.35 * ring);
        light = light + Rgb{0.55, 0.8, 1.0} * (0.06 * hollow) + kHydrogenAlpha * (0.012 * halo);
        canvas.add(px, py, light);
    });
    addStar(canvas, cx, cy, 15.5, -0.3, look);
    // IC 1296, a faint barred spiral 4' to the north-west: 3.4' west and 2.3'
    // north on the tangent plane.
    Galaxy ic1296;
    ic1296.x = cx + 3.39 * kPixelsPerArcmin;
    ic1296.y = cy - 2.28 * kPixelsPerArcmin;
    ic1296.scaleLength = 4.0;
    ic1296.axisRatio = 0.7;
    ic1296.positionAngle = radians(75.0);
    ic1296.brightness = 0.025;
    ic1296.bulgeRadius = 1.5;
    ic1296.bulgeBrightness = 0.12;
    addGalaxy(canvas, random, ic1296);
    return stretched(canvas, kSkySoftness);
}

// The picture shown before any sky picture is chosen: a generic field at the
// same 60 arc-minute scale, 12 pixels per arc-minute.
inline QImage drawBuiltinSky()
{
    Canvas canvas(720, 720);
    Random random(720);
    StarLook look;
    look.fwhm = 1.8;
    look.zeroMag = 15.4;
    look.spikeMag = 8.3;
    look.spikeAngle = radians(8.0);
    addSkyBackground(canvas, random, darkSky(), 0.15, 0.00035);
    const Noise richness(7201);
    scatterStars(canvas, random, {3200, 7.8, 18.0, 0.32}, look,
                 [&](double x, double y) { return 0.55 + 0.45 * richness.fbm(x / 300.0, y / 300.0, 3); });
    Galaxy small;
    small.x = 470.0;
    small.y = 250.0;
    small.scaleLength = 5.0;
    small.axisRatio = 0.45;
    small.positionAngle = radians(120.0);
    small.brightness = 0.06;
    small.bulgeRadius = 2.0;
    small.bulgeBrightness = 0.35;
    small.arms = 2;
    small.armContrast = 0.5;
    addGalaxy(canvas, random, small);
    return stretched(canvas, kSkySoftness);
}

} // namespace pictures
