#pragma once
// A frame's figures beside the main window's setup: the measured focal length
// from the frame's own pixel size when its header gives one, else from the
// setup's camera and bin mode; how the setup's scale compares; the hints
// that narrow a solve; the focal length to type into the main window.
#include "app/current_setup.h"
#include "frames/frame_figures.h"
#include "frames/frame_image.h"
#include "frames/solve_field.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace frame {

struct MeasuredFocalLength {
    double millimetres = 0;
    double binnedPixelMicrons = 0;
    // Where the pixel size came from, said after the figure.
    QString source;
};

// Nothing when neither the header nor a setup gives a pixel size.
std::optional<MeasuredFocalLength> measuredFocalLength(const frames::FrameImage &image,
                                                       const frames::FrameFigures &figures,
                                                       const std::optional<CurrentSetup> &setup,
                                                       const QLocale &locale);

// "Setup: 3.105 arc-seconds per pixel; the frame's is 0.1 % smaller", or why
// there is nothing to compare.
QString versusSetupText(const frames::FrameFigures &figures, const std::optional<CurrentSetup> &setup,
                        const QLocale &locale);

// The scale hint from the setup, the position hint from the header, a time
// limit, and pixels combined for large frames.
frames::SolveHints solveHints(const frames::FrameImage &image, const std::optional<CurrentSetup> &setup);

// The frame's field the setup expects, arc-minutes across; 0 when unknown.
double expectedFieldArcmin(const frames::FrameImage &image, const std::optional<CurrentSetup> &setup);

// The focal length to type into the main window's focal-length box: the
// measured one without the Barlow or reducer factor the box's figure is
// multiplied by; nothing for a factor that is not positive.
std::optional<double> focalLengthToType(double measuredMillimetres, double barlowFactor);

// The shown figures, rounded as the window shows them.
QString scaleText(const frames::FrameFigures &figures, const QLocale &locale);
QString fieldText(const frames::FrameFigures &figures, const QLocale &locale);
QString angleText(const frames::FrameFigures &figures, const QLocale &locale);
QString centreText(const frames::FrameFigures &figures, const QLocale &locale);
QString focalLengthText(const MeasuredFocalLength &measured, const QLocale &locale);

// A figure rounded to `decimals`, in the regional format without trailing zeros.
QString roundedText(double value, int decimals, const QLocale &locale);

} // namespace frame
