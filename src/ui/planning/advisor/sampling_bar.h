#pragma once
// The sampling bar: pixels per FWHM from 0 to 6, the under-, well- and
// over-sampled bands in their colours and the setup's figure marked.
#include <QWidget>
#include <optional>

class SamplingBar : public QWidget {
    Q_OBJECT
public:
    explicit SamplingBar(QWidget *parent = nullptr);

    static constexpr double axisEnd = 6;

    // The figure to mark; nothing clears the mark.
    void setPixelsPerFwhm(std::optional<double> pixelsPerFwhm);
    std::optional<double> pixelsPerFwhm() const { return m_pixelsPerFwhm; }
    // Where the mark stands, in the widget's pixels; a figure past the axis
    // stands at its end.
    std::optional<double> markX() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF barRect() const;
    double xOf(double pixelsPerFwhm) const;

    std::optional<double> m_pixelsPerFwhm;
};
