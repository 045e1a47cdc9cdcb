// The field-of-view window's contents placed from the overlay layout that
// every calculation pass computes, whether or not the window is shown.
#include "optics/overlay_layout.h"
#include "ui/common/twips.h"
#include "ui/common/widgets.h"
#include "ui/fov/field_of_view_window.h"

#include <QLabel>

#include <algorithm>

namespace {
constexpr double scaleCaptionDesignWidth = 2835; // twips
}

void FieldOfViewWindow::applyOverlay(const optics::OverlayLayout &layout)
{
    setSizeTwips(layout.windowWidth, layout.windowHeight);
    setGeometryTwips(skyPicture, layout.picture);

    shrinkNotice->setText(layout.notice);
    shrinkNotice->setVisible(layout.noticeVisible);

    const optics::ScaleBar &bar = layout.scaleBar;
    setLine(scaleBar, bar.startX, bar.y, bar.endX, bar.y);
    setLine(scaleBarEnd, bar.endX, bar.tickTop, bar.endX, bar.tickBottom);
    setLine(scaleBarStart, bar.startX, bar.tickTop, bar.startX, bar.tickBottom);
    scaleCaption->setText(bar.caption);
    // The caption grows with the figures; the box widens beyond its designed
    // width so that none is cut off.
    const int captionWidth =
        std::max(twips::toPixels(scaleCaptionDesignWidth), scaleCaption->sizeHint().width());
    scaleCaption->setGeometry(twips::toPixels(bar.captionLeft), twips::toPixels(bar.captionTop), captionWidth,
                              scaleCaption->height());

    fieldOutline->resize(twips::size(layout.fovWidth, layout.fovHeight));
}
