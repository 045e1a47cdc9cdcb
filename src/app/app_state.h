#pragma once
// State shared by all windows for the whole run: the equipment tables that
// mirror the catalogue, the decimal separator, and the guard flags by which
// one handler keeps another from working while it fills controls.
//
// Row r of a table is the item at position r of its selection list; the
// counters are derived from the tables so that they can never drift.
#include "catalogue/catalogue.h"

#include <QString>
#include <QVector>

struct AppState {
    QVector<catalogue::ScopeRecord> telescopes;
    QVector<catalogue::CameraRecord> cameras;
    int lastTelescopeRow() const { return int(telescopes.size()) - 1; }
    int lastCameraRow() const { return int(cameras.size()) - 1; }
    catalogue::Encoding catalogueEncoding = catalogue::Encoding::Utf8;

    bool loading = false;
    bool calculationSuppressed = false;
    int arrowKeySelection = 0;
    bool navigatingRecentTelescopes = false;
    bool navigatingRecentCameras = false;
    bool updatingRecentTelescopes = false;
    bool updatingRecentCameras = false;
    QString decimalSeparator = QStringLiteral(".");
    bool badRecordFound = false;
    QString badRecordLine;

    // First values, in the order start-up sets them.
    void reset()
    {
        arrowKeySelection = 0;
        calculationSuppressed = false;
        updatingRecentTelescopes = false;
        updatingRecentCameras = false;
        loading = true;
        navigatingRecentTelescopes = false;
        navigatingRecentCameras = false;
        badRecordFound = false;
    }
};
