#pragma once
// The comparison picture: one sky picture with every compared field drawn over
// it as an outline in its row's colour, all centred and at true scale, the
// catalogue's objects on it where its place on the sky is known, and a legend.
// The same drawing fills the window's picture box and the exported PNG.
#include "app/framing/object_outlines.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

struct CompareOutline {
    QColor colour;
    QString label;      // the legend's text for this field
    double widthArcmin; // drawing only; the table holds the exact figures
    double heightArcmin;
};

struct CompareScene {
    QImage picture;                 // null when there is none to show
    double pictureWidthArcmin = 60; // what the picture shows across
    QString caption;                // the picture's name and width, top left
    QString problem;                // why no picture shows; drawn in its place
    std::vector<CompareOutline> outlines;
    // The catalogue's objects on the picture, in the picture's pixels; none
    // where its place on the sky is unknown.
    std::vector<framing::ObjectOutline> objects;
};

// Draws the sky into the area: black ground, the picture centred with its
// objects, the outlines centred on it, or the reason no picture shows. The
// scale fits the picture and the largest field in the area.
void paintCompareSky(QPainter &painter, const QRectF &area, const CompareScene &scene);
// The sky with the caption and the legend over it, as the window shows it.
void paintCompareScene(QPainter &painter, const QRectF &area, const CompareScene &scene);

class ComparePicture : public QWidget {
    Q_OBJECT
public:
    explicit ComparePicture(QWidget *parent = nullptr);
    void setScene(CompareScene scene);
    const CompareScene &scene() const { return m_scene; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CompareScene m_scene;
};
