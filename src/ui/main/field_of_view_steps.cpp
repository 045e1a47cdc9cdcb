// The two steps of the calculation pass that draw in windows: the overlay on
// the field-of-view window and the chip drawn against the 35 mm frame.
#include "optics/decimal.h"
#include "optics/film_diagram.h"
#include "optics/overlay_layout.h"
#include "ui/common/twips.h"
#include "ui/common/widgets.h"
#include "ui/fov/field_of_view_window.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

void MainWindow::layoutFieldOfView(const optics::Decimal &fovWidth, const optics::Decimal &fovHeight)
{
    FieldOfViewWindow *fov =
        fieldOfViewWindow(); // laid out hidden as well; created afresh after the user closed it
    optics::OverlayInputs in;
    in.fovWidth = fovWidth;
    in.fovHeight = fovHeight;
    in.enlarge = enlargeAction->isChecked();
    in.rotate = rotateAction->isChecked();
    in.mainWindowHeight = float(heightTwips());
    in.notice = fov->shrinkNotice->text();
    fov->applyOverlay(optics::layOutOverlay(in, QLocale()));
}

void MainWindow::drawChipDiagram()
{
    // The frame picture's current size sets the scale; the rectangle grows
    // from its fixed top-left corner.
    const optics::ChipRectangle chip =
        optics::chipRectangle(inputText(pixelWidthBox), inputText(pixelHeightBox), inputText(arrayWidthBox),
                              inputText(arrayHeightBox), float(twips::fromPixels(filmFramePicture->width())),
                              float(twips::fromPixels(filmFramePicture->height())), QLocale());
    chipOutline->resize(twips::size(chip.width, chip.height));
    chipOutline->setText(chip.caption);
}
