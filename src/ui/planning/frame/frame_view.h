#pragma once
// The frame as a picture, as large as the window allows without changing its
// shape, with north and east marked once its place on the sky is known.
#include <QImage>
#include <QWidget>
#include <optional>

class FrameView : public QWidget {
public:
    explicit FrameView(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    // Screen angles of north and east on the picture, degrees clockwise from
    // up; none to hide the marker.
    void setCompass(std::optional<std::pair<double, double>> northAndEast);
    const QImage &picture() const { return m_picture; }

    QSize sizeHint() const override { return {640, 430}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    std::optional<std::pair<double, double>> m_compass;
};
