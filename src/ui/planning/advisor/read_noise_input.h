#pragma once
// The advisor's read-noise box beside the camera: it shows the catalogue's
// figure ("from the catalogue") until the user types one of their own
// ("typed"), which is remembered for that camera name. Emptying the box goes
// back to the catalogue's figure, or to none.
//
// Controls and their object names:
//   readNoiseBox txtReadNoise   sourceCaption lblReadNoiseSource
#include "optics/decimal.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class ReadNoiseStore;

class ReadNoiseInput : public QWidget {
    Q_OBJECT
public:
    ReadNoiseInput(ReadNoiseStore &store, QWidget *parent);

    QLineEdit *readNoiseBox = nullptr;
    QLabel *sourceCaption = nullptr;

    // The camera whose figure the box shows, with its catalogue figure; without
    // a camera the box is disabled.
    void showCamera(const QString &cameraName, const std::optional<optics::Decimal> &catalogueFigure);
    void showNoCamera();

    // The figure in use: the typed one, else the catalogue's; nothing when the
    // box holds a text that cannot be used.
    std::optional<optics::Decimal> figure() const;
    // Why the typed text cannot be used; empty when it can.
    QString reason() const { return m_reason; }

Q_SIGNALS:
    void changed();

private:
    void onEdited(const QString &text);
    void showFigure(bool keepText); // the figure in use into the box and its caption
    std::optional<optics::Decimal> typed() const;

    // The store belongs to the main window, which may take it down before this
    // box loses the focus for the last time.
    QPointer<ReadNoiseStore> m_store;
    QString m_camera;
    std::optional<optics::Decimal> m_catalogue;
    QString m_reason;
};
