#pragma once
// "Best setup for a target": every combination of the user's own telescopes,
// cameras and Barlow or reducer factors, ranked for one target and the seeing,
// in one table. "Use this setup" (also Enter and a double click) hands the
// chosen row to the main window, which selects it as its user would; "Frame"
// does the same and then frames the target. The window follows the marks of
// the user's own equipment, the shared seeing and the factors at once.
//
// Controls and their object names:
//   window frmBestSetup   targetBox txtBestTarget   targetLine lblBestTarget
//   seeingBox txtBestSeeing   factorsBox txtMyFactors   setupTable tblBestSetups
//   applyButton cmdBestApply   frameButton cmdBestFrame   hintLine lblBestHint
//   markMineButton cmdBestMarkMine   hoursLine lblBestTonight
//   telescopeFactorsTable tblMyTelescopes
#include "app/best/owned_setups.h"
#include "catalogue/records.h"
#include "sky/deep_sky_object.h"
#include "sky/name_lookup.h"

#include <QHash>
#include <QVector>
#include <QWidget>
#include <optional>

namespace night {
class PlannedNight;
}
class AdvisorSettings;
class BestSetupModel;
class HeldFigures;
class QAbstractItemModel;
class SortableFiguresModel;
class TelescopeFactorsTable;
class OwnedEquipment;
class Platform;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// A row of the table as the main window needs it to select that setup.
struct BestSetupChoice {
    int telescopeRow = -1; // in the telescope table
    QString telescopeName;
    int cameraRow = -1; // in the camera table
    QString cameraName;
    optics::Decimal factor;
    optics::Decimal binFactor;
    optics::Decimal fieldWidth, fieldHeight; // arc-minutes
    std::optional<optics::TargetFit> fit;
};

class BestSetupWindow : public QWidget {
    Q_OBJECT
public:
    // The window ranks its own copy of the owner's tables, which the owner
    // replaces through setCatalogue() whenever they change. The marks and
    // inputs are the owner's and outlive the window.
    BestSetupWindow(QVector<catalogue::ScopeRecord> scopes, QVector<catalogue::CameraRecord> cameras,
                    OwnedEquipment &owned, AdvisorSettings &inputs, Platform &platform,
                    sky::NameLookup lookup, QWidget *owner);

    QLineEdit *targetBox = nullptr, *seeingBox = nullptr, *factorsBox = nullptr;
    QLabel *targetLine = nullptr, *hintLine = nullptr;
    // The target's hours on the night window's date at its site.
    QLabel *hoursLine = nullptr;
    QTableView *setupTable = nullptr;
    // The user's telescopes with the reducers made for each.
    TelescopeFactorsTable *telescopeFactorsTable = nullptr;
    QPushButton *applyButton = nullptr, *frameButton = nullptr, *markMineButton = nullptr;
    // The setups as the table shows them, in its order.
    QAbstractItemModel *setupModel() const;

    // Read noise typed for a camera in the advisor: used in place of the
    // catalogue's figure, as the advisor and the comparison use it.
    void setTypedReadNoise(best::TypedReadNoise typed);
    // Which cameras are one-shot colour ones, as the advisor keeps it.
    void setCameraIsColour(best::CameraIsColour isColour);
    // Opens on an object, as the targets window asks.
    void showTarget(const QString &name);
    // The owner's tables after a change: the ranking is read again.
    void setCatalogue(const QVector<catalogue::ScopeRecord> &scopes,
                      const QVector<catalogue::CameraRecord> &cameras);
    // Ranks the user's own setups for the target and inputs as they stand.
    void recompute();
    // The stored site or the night's choices changed: the target's hours again.
    void refreshHours();
    // The night window's date; an invalid one follows the evening under way at the site.
    void setNightEvening(const QDate &evening);
    // The chosen row, if any.
    std::optional<BestSetupChoice> currentChoice() const;
    // The target as last looked up, if the catalogue knows it.
    const std::optional<sky::DeepSkyObject> &target() const { return m_target; }

Q_SIGNALS:
    void applyChosen(const BestSetupChoice &choice);
    void frameChosen(const BestSetupChoice &choice, const sky::DeepSkyObject &target);
    // "Mark my equipment...": the find window, listing the user's own.
    void markMineChosen();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildLayout();
    void connectControls();
    void onTargetTyped();
    void onFactorsTyped();
    void onTelescopeFactorsTyped(const QString &telescope, const QString &text);
    // Each telescope's own factors, read from the settings at first need.
    const std::vector<optics::Decimal> &ownFactorsOf(const QString &telescope);
    void showTelescopeFactors(const std::vector<best::OwnedTelescope> &telescopes);
    void apply();
    void frame();
    void showButtons();
    // A mark changed: the ranking is read again once the click that changed
    // it is over.
    void marksChanged();
    void showTargetHours();

    QVector<catalogue::ScopeRecord> m_scopes;
    QVector<catalogue::CameraRecord> m_cameras;
    OwnedEquipment &m_owned;
    AdvisorSettings &m_inputs;
    Platform &m_platform;
    sky::NameLookup m_lookup;
    best::TypedReadNoise m_typedReadNoise;
    best::CameraIsColour m_cameraIsColour;
    std::optional<sky::DeepSkyObject> m_target;
    QString m_targetProblem; // why the typed target gives no object
    std::vector<optics::Decimal> m_factors{optics::Decimal(1)};
    QStringList m_factorProblems;
    QHash<QString, std::vector<optics::Decimal>> m_ownFactors; // by telescope name
    QHash<QString, QStringList> m_ownFactorProblems;           // by telescope name
    BestSetupModel *m_model = nullptr;
    SortableFiguresModel *m_sorted = nullptr; // what the table shows
    HeldFigures *m_figures;                   // the factors as typed, until they are stored
    bool m_recomputeQueued = false;
    night::PlannedNight *m_plannedNight = nullptr;
};

Q_DECLARE_METATYPE(BestSetupChoice)
