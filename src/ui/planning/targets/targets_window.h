#pragma once
// "Targets": the deep-sky catalogue as a list to choose from, filtered by the
// words of a name, a group of types, a magnitude limit and how each object
// fits the main window's field, which the list follows. "Frame" (also Enter
// and a double click) hands the chosen object to the framing window. The
// catalogue is read on a worker thread when the window is first shown.
//
// Controls and their object names: findBox txtTargetFind, typeList
// cboTargetType, magnitudeBox txtTargetMagnitude, noMagnitudeBox
// chkTargetNoMagnitude, fitList cboTargetFit,
// fieldLabel lblTargetField, targetTable tblTargets, countLabel
// lblTargetCount, hintLabel lblTargetHint, frameButton cmdTargetFrame, bestButton cmdTargetBest,
// nightButton cmdTargetNight, exportButton cmdTargetExport, closeButton cmdTargetClose, tonightBox
// chkTargetTonight, thisMonthBox chkTargetThisMonth, tonightLabel lblTargetTonight.
//
// With a site kept by the night window, the list also shows each object's
// hours above the minimum altitude in the dark window of the night window's
// date (the evening under way until it has one), and the Moon-free part of
// them, worked out on a worker thread and again whenever the site, the
// night's choices or the date change. It shows each object's best month too:
// of the twelve months from that date's month, the one with the most
// Moon-free hours, worked out once for the whole catalogue on worker threads
// and again only when the site, the darkness, the minimum altitude or the
// month change.
#include "app/current_setup.h"
#include "app/targets/framing_target.h"
#include "app/targets/target_filter.h"

#include <QDate>
#include <QWidget>
#include <optional>

class SortableFiguresModel;
class Platform;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TargetTableModel;

namespace sky {
class DeepSkyCatalogue;
}
namespace night {
class CatalogueYearJob;
class PlannedNight;
} // namespace night

class TargetsWindow : public QWidget {
    Q_OBJECT
public:
    // The catalogue is the owner's and outlives the window.
    TargetsWindow(Platform &platform, sky::DeepSkyCatalogue &catalogue, QWidget *owner = nullptr);

    QLineEdit *findBox = nullptr, *magnitudeBox = nullptr;
    QComboBox *typeList = nullptr, *fitList = nullptr;
    QLabel *fieldLabel = nullptr, *countLabel = nullptr, *hintLabel = nullptr, *tonightLabel = nullptr;
    QCheckBox *tonightBox = nullptr, *thisMonthBox = nullptr, *noMagnitudeBox = nullptr;
    QTableView *targetTable = nullptr;
    QPushButton *frameButton = nullptr, *bestButton = nullptr, *nightButton = nullptr, *closeButton = nullptr;
    QPushButton *exportButton = nullptr;
    TargetTableModel *tableModel() const { return m_model; }

    // The main window's setup after each complete calculation pass.
    void setSetup(const CurrentSetup &setup);
    // A later pass failed: no field to judge the objects by until the next
    // complete one.
    void clearSetup();
    // Shows the window or brings it forward, ready for typing.
    void showAndFocus();
    // Hands the object of the table's current row to the framing window.
    void frameCurrent();
    bool isCatalogueShown() const { return m_contents != nullptr; }
    // The stored site or the night's choices changed: work the hours out again.
    void refreshHours();
    // The night window's date; an invalid one follows the evening under way at the site.
    void setNightEvening(const QDate &evening);
    night::PlannedNight &plannedNight() const { return *m_plannedNight; }
    const night::CatalogueYearJob &bestMonthsJob() const { return *m_year; }

Q_SIGNALS:
    void frameRequested(const targets::FramingTarget &target);
    // "Best setup": the user's own setups ranked for the object of that name.
    void bestSetupRequested(const QString &objectName);
    // "Night": the night window on the object of that name.
    void nightRequested(const QString &objectName);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // targets_layout.cpp: the controls, their layout and their connections.
    void buildFilters();
    void buildTable();
    void buildButtons();
    void layOut();
    void connectInputs();

    void onCatalogueLoaded();
    void refresh();       // the rows for the filters, keeping the current object
    void recomputeFits(); // fill and panels for the setup's field
    void showField();
    int currentObject() const; // catalogue index of the current row; -1 when none
    void showPlannedNight();
    void showBestMonths();
    // targets_export.cpp: the shown objects, or the selected ones, for a sequencer.
    void exportShown();

    Platform &m_platform;
    sky::DeepSkyCatalogue &m_catalogue;
    const sky::DeepSkyContents *m_contents = nullptr; // once read
    std::optional<CurrentSetup> m_setup;
    bool m_setupWithdrawn = false; // a pass failed after a complete one
    std::optional<optics::FieldSides> m_field;
    targets::TargetFits m_fits;
    std::optional<double> m_magnitudeLimit;
    TargetTableModel *m_model = nullptr;
    SortableFiguresModel *m_sorted = nullptr;
    night::PlannedNight *m_plannedNight = nullptr;
    night::CatalogueYearJob *m_year = nullptr;
};
