#include "frames/frame_wcs.h"

#include <wcslib/wcs.h>
#include <wcslib/wcsfix.h>
#include <wcslib/wcshdr.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace frames {

FrameWcs::FrameWcs(FrameWcs &&other) noexcept
    : m_wcs(std::exchange(other.m_wcs, nullptr)), m_count(std::exchange(other.m_count, 0)),
      m_records(std::move(other.m_records))
{
}

FrameWcs &FrameWcs::operator=(FrameWcs &&other) noexcept
{
    std::swap(m_wcs, other.m_wcs);
    std::swap(m_count, other.m_count);
    std::swap(m_records, other.m_records);
    return *this;
}

FrameWcs::~FrameWcs()
{
    if (m_wcs) wcsvfree(&m_count, &m_wcs);
}

namespace {

// SIP distortion needs both polynomials' orders, 0 to 9; wcslib's reader
// crashes on one without the other. A header with an incomplete description
// is read without the distortion: the frame's middle, where the figures are
// taken, hardly changes.
void dropIncompleteDistortion(QByteArray &header)
{
    auto orderOf = [&header](const QByteArray &name) {
        for (qsizetype at = 0; at + 80 <= header.size(); at += 80) {
            if (header.mid(at, 8).trimmed() != name || header.mid(at + 8, 2) != "= ") continue;
            bool ok = false;
            const int order = header.mid(at + 10, 70).split('/').first().trimmed().toInt(&ok);
            return ok && order >= 0 && order <= 9 ? order : -1;
        }
        return -1;
    };
    const bool forward = orderOf("A_ORDER") >= 0 && orderOf("B_ORDER") >= 0;
    const bool inverse = orderOf("AP_ORDER") >= 0 && orderOf("BP_ORDER") >= 0;
    // A term beyond its polynomial's order leaves wcslib's set-up half done,
    // and the memory it took then is never given back; it adds nothing anyway.
    const auto beyondOrder = [&orderOf](const QByteArray &name) {
        const QList<QByteArray> parts = name.trimmed().split('_');
        if (parts.size() != 3 || parts[1] == "ORDER" || parts[1] == "DMAX") return false;
        bool p = false, q = false;
        const int power = parts[1].toInt(&p) + parts[2].toInt(&q);
        return !p || !q || power > orderOf(parts[0] + "_ORDER");
    };
    for (qsizetype at = 0; at + 80 <= header.size(); at += 80) {
        const QByteArray name = header.mid(at, 8);
        const bool forwardKey = name.startsWith("A_") || name.startsWith("B_");
        const bool inverseKey = name.startsWith("AP_") || name.startsWith("BP_");
        if ((forwardKey && !forward) || (inverseKey && !inverse) ||
            ((forwardKey || inverseKey) && beyondOrder(name)))
            header.replace(at, 80, QByteArray(80, ' '));
        if (!forward && name.startsWith("CTYPE")) {
            const qsizetype sip = header.indexOf("-SIP", at);
            if (sip >= 0 && sip < at + 80) header.replace(sip, 4, "    ");
        }
    }
}

// A keyrecord's value field: one value -- a quoted string, or a single word
// such as a number or a logical -- then nothing, or a comment after a slash.
bool isReadableValue(const QByteArray &field)
{
    qsizetype end = 0;
    if (field.startsWith('\'')) {
        end = 1;
        while (end < field.size()) {
            if (field[end] == '\'' && (end + 1 >= field.size() || field[end + 1] != '\'')) break;
            end += field[end] == '\'' ? 2 : 1;
        }
        if (end >= field.size()) return false; // the string never ends
        ++end;
    } else {
        while (end < field.size() && field[end] != ' ' && field[end] != '/')
            ++end;
    }
    const QByteArray rest = field.mid(end).trimmed();
    return rest.isEmpty() || rest.startsWith('/');
}

// The keywords of a celestial description, its distortion and its date:
// names, whether their value is a text rather than a number, and whether the
// frame's place depends on them.
struct CoordinateKeyword {
    QRegularExpression name;
    bool text;
    bool placing;
};

const std::vector<CoordinateKeyword> &coordinateKeywords()
{
    static const std::vector<CoordinateKeyword> keywords = [] {
        std::vector<CoordinateKeyword> all;
        const auto add = [&all](const char *pattern, bool text, bool placing) {
            all.push_back(
                {QRegularExpression(QStringLiteral("^(%1)$").arg(QLatin1String(pattern))), text, placing});
        };
        add("CTYPE[0-9]+[A-Z]?|CUNIT[0-9]+[A-Z]?", true, true);
        add("RADESYS[A-Z]?|RADECSYS|DATE-OBS", true, false);
        add("WCSAXES[A-Z]?|CRVAL[0-9]+[A-Z]?|CRPIX[0-9]+[A-Z]?|CDELT[0-9]+[A-Z]?|CROTA[0-9]+|"
            "CD[0-9]+_[0-9]+[A-Z]?|PC[0-9]+_[0-9]+[A-Z]?|PV[0-9]+_[0-9]+[A-Z]?|LONPOLE[A-Z]?|LATPOLE[A-Z]?|"
            "AP?_ORDER|BP?_ORDER|AP?_[0-9]+_[0-9]+|BP?_[0-9]+_[0-9]+",
            false, true);
        add("NAXIS[0-9]*|EQUINOX[A-Z]?|EPOCH|MJD-OBS", false, false);
        return all;
    }();
    return keywords;
}

enum class Keyrecord { Other, Coordinate, MalformedCoordinate };

QString valuesNotNumbers()
{
    return QStringLiteral("The header's world coordinates hold values that are not numbers.");
}

// A keyword of a celestial description is followed by "= ", one value of the
// kind the keyword takes, and nothing else but a comment.
Keyrecord kindOf(const QByteArray &record)
{
    const QString name = QString::fromLatin1(record.left(8)).trimmed();
    const auto keyword =
        std::find_if(coordinateKeywords().cbegin(), coordinateKeywords().cend(),
                     [&name](const CoordinateKeyword &known) { return known.name.match(name).hasMatch(); });
    if (keyword == coordinateKeywords().cend()) return Keyrecord::Other;
    // One that does not place the frame is simply left out when malformed.
    const Keyrecord malformed = keyword->placing ? Keyrecord::MalformedCoordinate : Keyrecord::Other;
    const QByteArray field = record.mid(10).trimmed();
    if (record.mid(8, 2) != "= " || !isReadableValue(field)) return malformed;
    if (keyword->text) return field.startsWith('\'') ? Keyrecord::Coordinate : malformed;
    const qsizetype slash = field.indexOf('/');
    QByteArray value = (slash < 0 ? field : field.left(slash)).trimmed();
    value.replace('D', 'E'); // FITS allows D for a double's exponent
    bool number = false;
    value.toDouble(&number);
    return number ? Keyrecord::Coordinate : malformed;
}

} // namespace

std::optional<FrameWcs> FrameWcs::fromHeader(const QByteArray &records, QString *problem)
{
    problem->clear();
    QByteArray header = records.left(records.size() - records.size() % 80);
    // wcslib reads printable ASCII only; anything else in a record is a blank.
    for (char &c : header)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = ' ';
    if (!header.contains("CTYPE1") && !header.contains("CTYPE2")) return std::nullopt;
    // wcslib's reader overruns its buffers on a string value that never ends,
    // and crashes on some keywords it knows when they are malformed (without
    // their "= ", with a word for a number, with more than a comment after
    // the value). Only the keywords of a celestial description are handed to
    // it, and only whole and well-formed.
    for (qsizetype at = 0; at + 80 <= header.size(); at += 80) {
        switch (kindOf(header.mid(at, 80))) {
        case Keyrecord::Coordinate:
            break;
        case Keyrecord::Other:
            header.replace(at, 80, QByteArray(80, ' '));
            break;
        case Keyrecord::MalformedCoordinate:
            // Left out, it would silently take its default and place the frame wrongly.
            *problem = valuesNotNumbers();
            return std::nullopt;
        }
    }
    dropIncompleteDistortion(header);

    FrameWcs result;
    int rejected = 0, count = 0;
    wcsprm *all = nullptr;
    const int status = wcspih(header.data(), int(header.size() / 80), WCSHDR_all, 0, &rejected, &count, &all);
    result.m_wcs = all;
    result.m_count = count;
    if (status || count < 1 || !all) {
        *problem = QStringLiteral("The header's world coordinates cannot be read.");
        return std::nullopt;
    }
    wcsprm *wcs = all; // the primary description
    if (rejected > 0) {
        // A keyword wcslib cannot read (a NaN, a word for a number) would
        // silently take its default and place the frame wrongly.
        *problem = valuesNotNumbers();
        return std::nullopt;
    }
    if (wcs->naxis != 2) {
        *problem = QStringLiteral("The header's world coordinates have %1 axes, not 2.").arg(wcs->naxis);
        return std::nullopt;
    }
    for (int i = 0; i < 2; ++i) {
        if (!std::isfinite(wcs->crval[i]) || !std::isfinite(wcs->crpix[i]) || !std::isfinite(wcs->cdelt[i])) {
            *problem = valuesNotNumbers();
            return std::nullopt;
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(wcs->pc[i]) || ((wcs->altlin & 2) && !std::isfinite(wcs->cd[i]))) {
            *problem = valuesNotNumbers();
            return std::nullopt;
        }
    }
    // A matrix whose determinant is nothing beside its elements squared maps
    // the frame onto a line, even where rounding leaves it a tiny one. Judged
    // before wcsset, which keeps memory it took for such a matrix.
    double m[4];
    if (wcs->altlin & 2) {
        std::copy(wcs->cd, wcs->cd + 4, m);
    } else if ((wcs->altlin & 4) && !(wcs->altlin & 1)) {
        const double turn = wcs->crota[1] * M_PI / 180;
        m[0] = wcs->cdelt[0] * std::cos(turn);
        m[1] = -wcs->cdelt[1] * std::sin(turn);
        m[2] = wcs->cdelt[0] * std::sin(turn);
        m[3] = wcs->cdelt[1] * std::cos(turn);
    } else {
        for (int i = 0; i < 4; ++i)
            m[i] = wcs->cdelt[i / 2] * wcs->pc[i];
    }
    const double size = std::max({std::abs(m[0]), std::abs(m[1]), std::abs(m[2]), std::abs(m[3])});
    if (!(size > 0) || !std::isfinite(size) || std::abs(m[0] * m[3] - m[1] * m[2]) < 1e-9 * size * size) {
        *problem =
            QStringLiteral("The header's coordinate matrix is singular: it maps the frame onto a line.");
        return std::nullopt;
    }
    int fixes[NWCSFIX] = {};
    wcsfix(1, nullptr, wcs, fixes); // old date and unit spellings; its failures show in wcsset
    if (const int set = wcsset(wcs)) {
        if (set == WCSERR_SINGULAR_MTX)
            *problem =
                QStringLiteral("The header's coordinate matrix is singular: it maps the frame onto a line.");
        else
            *problem = QStringLiteral("The header's world coordinates are not valid: %1.")
                           .arg(QString::fromLatin1(wcs->err ? wcs->err->msg : "unknown error"));
        return std::nullopt;
    }
    if (wcs->lng < 0 || wcs->lat < 0) {
        *problem = QStringLiteral("The header's world coordinates are not RA and Dec.");
        return std::nullopt;
    }
    result.m_records = records;
    // Opposite corners and the centre must lie on the sky.
    if (!result.pixelToSky(wcs->crpix[0], wcs->crpix[1])) {
        *problem = QStringLiteral("The header's world coordinates put the frame off the sky.");
        return std::nullopt;
    }
    return result;
}

std::optional<optics::SkyPosition> FrameWcs::pixelToSky(double x, double y) const
{
    wcsprm *wcs = m_wcs;
    double pixel[2] = {x, y}, image[2], phi, theta, world[2];
    int status = 0;
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    if (wcsp2s(wcs, 1, 2, pixel, image, &phi, &theta, world, &status) || status) return std::nullopt;
    double ra = world[wcs->lng], dec = world[wcs->lat];
    if (!std::isfinite(ra) || !std::isfinite(dec) || dec < -90.0000001 || dec > 90.0000001)
        return std::nullopt;
    ra = std::fmod(ra, 360.0);
    if (ra < 0) ra += 360;
    if (ra >= 360) ra = 0;
    return optics::SkyPosition{ra, std::clamp(dec, -90.0, 90.0)};
}

std::optional<std::pair<double, double>> FrameWcs::skyToPixel(const optics::SkyPosition &position) const
{
    wcsprm *wcs = m_wcs;
    double world[2], image[2], phi, theta, pixel[2];
    world[wcs->lng] = position.raDegrees;
    world[wcs->lat] = position.decDegrees;
    int status = 0;
    if (wcss2p(wcs, 1, 2, world, &phi, &theta, image, pixel, &status) || status) return std::nullopt;
    if (!std::isfinite(pixel[0]) || !std::isfinite(pixel[1])) return std::nullopt;
    return std::make_pair(pixel[0], pixel[1]);
}

} // namespace frames
