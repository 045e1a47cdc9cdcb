/*
 * Selects what to draw over a sky picture and converts it from sky positions to pixels. Objects
 * pass a brightness test, then a cheap cut by angular distance, and then an exact test against the
 * picture after projection. Regions go through the same distance and projection steps without a
 * brightness test and follow the objects in the result. The picture's centre must be known before
 * the helpers run, since they dereference it unchecked; objectOutlines returns an empty list when
 * it is not.
 */
#include "app/framing/object_outlines.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace framing {

namespace {

// Size counts only when the magnitude is missing; with neither, the object is left out. The
// magnitude limit is inclusive, the size limit is not: exactly 2 arc-minutes fails.
bool bright(const sky::DeepSkyObject &object, double magnitudeLimit)
{
    if (object.outline) return true; // an outlined object is drawn whatever its magnitude
    if (object.magnitude) return *object.magnitude <= magnitudeLimit;
    const auto &major = object.majorAxis ? object.majorAxis : object.minorAxis;
    return major && major->toDouble() > unknownMagnitudeLeastSize;
}

// The pieces of an outline in picture pixels; empty when a vertex lies too
// far round the sky to be projected.
std::vector<QPolygonF> piecesOnPicture(const sky::SkyOutline &outline, const optics::SkyPicture &picture)
{
    std::vector<QPolygonF> pieces;
    for (const optics::OutlinePiece &piece : outline.pieces) {
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(piece.size()));
        for (const optics::SkyPosition &vertex : piece) {
            const std::optional<optics::SkyOffset> offset = optics::skyToOffset(*picture.centre, vertex);
            // One vertex that cannot be projected discards the whole outline. Skipping just that
            // vertex would join its neighbours with an edge the catalogue does not have.
            if (!offset) return {};
            polygon.append(optics::offsetToPixels(picture, *offset));
        }
        pieces.push_back(std::move(polygon));
    }
    return pieces;
}

// No pieces give a null rectangle, which intersects nothing.
QRectF boundsOf(const std::vector<QPolygonF> &pieces)
{
    QRectF bounds;
    for (const QPolygonF &piece : pieces)
        bounds |= piece.boundingRect();
    return bounds;
}

// Whether the outline's vertices come near enough to be worth projecting:
// within the picture's reach of its centre.
bool outlineNear(const sky::SkyOutline &outline, const optics::SkyPosition &centre, double reachDegrees)
{
    // Two places are never closer than their difference in declination, so the subtraction spares
    // most of the costlier separation work without losing a vertex.
    for (const optics::OutlinePiece &piece : outline.pieces)
        for (const optics::SkyPosition &vertex : piece)
            if (std::abs(vertex.decDegrees - centre.decDegrees) <= reachDegrees &&
                optics::separationDegrees(centre, vertex) <= reachDegrees)
                return true;
    return false;
}

} // namespace

std::vector<ObjectOutline> objectOutlines(const sky::DeepSkyContents &contents,
                                          const optics::SkyPicture &picture, double magnitudeLimit)
{
    std::vector<ObjectOutline> outlines;
    const double scale = picture.pixelsPerArcmin();
    if (!picture.centre || scale <= 0) return outlines;
    // Both halves are in arc-minutes: at 10 pixels per arc-minute, 800 pixels of height give 40.
    // With a half width of 30 the corners lie 50 arc-minutes out, a reach of 0.83 degrees.
    const double halfWidth = picture.widthArcmin / 2;
    const double halfHeight = picture.heightPixels / scale / 2;
    const QRectF pictureRect(0, 0, picture.widthPixels, picture.heightPixels);
    // A first cut by distance, cheaper than projecting every object.
    const double reachDegrees = std::hypot(halfWidth, halfHeight) / 60;
    const std::vector<sky::SkyOutline> &drawn = contents.outlines.outlines;
    const std::vector<sky::DeepSkyObject> &objects = contents.reading.objects;
    for (size_t i = 0; i < objects.size(); ++i) {
        const sky::DeepSkyObject &object = objects[i];
        if (!bright(object, magnitudeLimit)) continue;
        // One known axis serves for both and gives a circle; with none, both sizes are 0.
        const auto &majorAxis = object.majorAxis ? object.majorAxis : object.minorAxis;
        const double major = majorAxis ? majorAxis->toDouble() : 0;
        const double minor = object.minorAxis ? object.minorAxis->toDouble() : major;
        // objectOutline runs parallel to objects and may be shorter. A missing or negative entry
        // means no outline; any other value must be a valid index into drawn, as it is not checked
        // here.
        const int outlineIndex = i < contents.objectOutline.size() ? contents.objectOutline[i] : -1;
        const sky::SkyOutline *own = outlineIndex >= 0 ? &drawn[static_cast<size_t>(outlineIndex)] : nullptr;
        const optics::SkyPosition &position = object.position;
        ObjectOutline outline;
        if (own) {
            // Dropped only if the vertices and the object's own position are both far off, since a
            // large outline can reach the picture from a distant centre. Dividing by 60 turns
            // arc-minutes into degrees.
            if (!outlineNear(*own, *picture.centre, 2 * reachDegrees) &&
                optics::separationDegrees(*picture.centre, position) > reachDegrees + major / 60)
                continue;
            outline.pieces = piecesOnPicture(*own, picture);
            if (outline.pieces.empty() || !boundsOf(outline.pieces).intersects(pictureRect)) continue;
        } else {
            if (std::abs(position.decDegrees - picture.centre->decDegrees) > reachDegrees + major / 60)
                continue;
            if (optics::separationDegrees(*picture.centre, position) > reachDegrees + major / 60) continue;
        }
        const std::optional<optics::SkyOffset> offset = optics::skyToOffset(*picture.centre, position);
        if (!offset) continue;
        const double reach = major / 2;
        // Half the major axis covers the ellipse at any angle: with a half width of 30 and a major
        // axis of 10, an object up to 35 arc-minutes east or west is kept.
        if (!own && (std::abs(offset->eastArcmin) > halfWidth + reach ||
                     std::abs(offset->northArcmin) > halfHeight + reach))
            continue;
        outline.name = object.displayName();
        outline.centre = optics::offsetToPixels(picture, *offset);
        outline.majorPixels = major * scale;
        outline.minorPixels = minor * scale;
        // North is up and east left: an angle from north through east turns
        // anticlockwise on the picture. North at the object leans from the
        // picture's up by the turn of the meridians between the two places.
        const double northThere = optics::positionAngleDegrees(position, *picture.centre) -
                                  optics::positionAngleDegrees(*picture.centre, position) - 180;
        outline.angleDegrees = object.positionAngle ? *object.positionAngle - northThere : 0;
        outlines.push_back(std::move(outline));
    }
    for (const int index : contents.regionOutlines) {
        const sky::SkyOutline &region = drawn[static_cast<size_t>(index)];
        // Regions have no catalogue size to widen the reach, so a fixed 10 degrees is added: a
        // reach of 1 degree searches out to 12.
        if (!outlineNear(region, *picture.centre, 2 * reachDegrees + 10)) continue;
        ObjectOutline outline;
        outline.pieces = piecesOnPicture(region, picture);
        const QRectF bounds = boundsOf(outline.pieces);
        if (outline.pieces.empty() || !bounds.intersects(pictureRect)) continue;
        outline.name = region.identifier;
        outline.region = true;
        // The name where the region's extent and the picture meet.
        outline.centre = bounds.intersected(pictureRect).center();
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

} // namespace framing
