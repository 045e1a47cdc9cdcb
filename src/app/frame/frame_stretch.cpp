#include "app/frame/frame_stretch.h"

#include <algorithm>
#include <cmath>

namespace frame {
namespace {

// The background level, its spread and a level near the brightest stars, from
// a sample of the pixels: the whole frame is not needed to judge them.
struct Levels {
    float black = 0, white = 1, median = 0.5f;
};

Levels levelsOf(const std::vector<float> &pixels)
{
    std::vector<float> sample;
    const size_t step = std::max<size_t>(1, pixels.size() / 500000);
    sample.reserve(pixels.size() / step + 1);
    for (size_t i = 0; i < pixels.size(); i += step)
        if (std::isfinite(pixels[i])) sample.push_back(pixels[i]);
    Levels levels;
    if (sample.empty()) return levels;
    auto at = [&sample](double fraction) {
        const size_t n = std::min(sample.size() - 1, size_t(fraction * double(sample.size() - 1)));
        std::nth_element(sample.begin(), sample.begin() + qsizetype(n), sample.end());
        return sample[n];
    };
    const float median = at(0.5);
    std::vector<float> deviations(sample.size());
    for (size_t i = 0; i < sample.size(); ++i)
        deviations[i] = std::abs(sample[i] - median);
    std::nth_element(deviations.begin(), deviations.begin() + qsizetype(deviations.size() / 2),
                     deviations.end());
    const float sigma = 1.4826f * deviations[deviations.size() / 2];
    const float top = at(0.9995);
    levels.black = std::max(at(0.0), median - 2.5f * sigma);
    levels.white = std::max(top, median + 10 * sigma);
    if (!(levels.white > levels.black)) levels.white = levels.black + 1;
    levels.median = median;
    return levels;
}

} // namespace

QImage stretchedPicture(const frames::FrameImage &image, int longestSide)
{
    if (image.width < 1 || image.height < 1 ||
        image.pixels.size() < size_t(image.width) * size_t(image.height))
        return {};
    const int block = std::max(1, int(std::ceil(double(std::max(image.width, image.height)) / longestSide)));
    const int width = std::max(1, image.width / block), height = std::max(1, image.height / block);
    const Levels levels = levelsOf(image.pixels);
    // A midtones curve that puts the background a quarter of the way up.
    const double range = levels.white - levels.black;
    const double m = std::clamp((levels.median - levels.black) / range, 1e-4, 0.999);
    const double target = 0.2;
    // x -> (k - 1) x / ((2k - 1) x - k) ... a rational curve through (m, target).
    const double k = (target - 1) * m / (target * (2 * m - 1) - m); // midtones balance
    QImage picture(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        // The frame's first row is its bottom unless it says otherwise.
        const int shownRow = image.firstRowAtTop ? y : height - 1 - y;
        uchar *line = picture.scanLine(shownRow);
        for (int x = 0; x < width; ++x) {
            double sum = 0;
            int count = 0;
            for (int dy = 0; dy < block; ++dy) {
                const float *row =
                    image.pixels.data() + size_t(y * block + dy) * size_t(image.width) + size_t(x * block);
                for (int dx = 0; dx < block; ++dx)
                    if (std::isfinite(row[dx])) {
                        sum += row[dx];
                        ++count;
                    }
            }
            double v = count ? (sum / count - levels.black) / range : 0;
            v = std::clamp(v, 0.0, 1.0);
            v = ((k - 1) * v) / ((2 * k - 1) * v - k);
            line[x] = uchar(std::clamp(std::lround(v * 255), 0L, 255L));
        }
    }
    return picture;
}

} // namespace frame
