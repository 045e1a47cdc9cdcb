#pragma once
// "Compare setups": the main window's published setups side by side in a
// table, with the advisor's seeing, sky and filter (shared with the advisor
// through AdvisorSettings), and every setup's field drawn over one sky picture.
// The rows are kept in the settings (app/compare_store.h) as they change.
// The deep-sky catalogue's objects are drawn on a picture whose place on the
// sky is known; the catalogue is read at the first picture that needs it.
//
// Controls and their object names:
//   window frmCompare
//   seeingBox txtCompareSeeing   skyBox txtCompareSky   filterList cboCompareFilter
//   errorLabel lblCompareError   emptyHint lblCompareEmpty bestNote lblCompareBest
//   table tblSetups              pictureList cboComparePicture
//   outlinesBox chkCompareOutlines
//   picture picCompare           addButton cmdAddCurrent removeButton cmdRemoveSetup
//   clearButton cmdClearSetups   exportCsvButton cmdCompareExportCsv
//   exportPngButton cmdCompareExportPng
#include "app/current_setup.h"
#include "ui/planning/compare/compare_picture.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QHBoxLayout;
class QVBoxLayout;
class AdvisorSettings;
class QCheckBox;
class CompareTableModel;
class Platform;
class QComboBox;
class SortableFiguresModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class OneShotColourStore;
class ReadNoiseStore;
namespace sky {
class DeepSkyCatalogue;
}

class CompareSetupsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int maximumRows = 8;

    // The main window's last complete setup, absent before its first pass.
    using SetupSource = std::function<std::optional<CurrentSetup>()>;

    CompareSetupsWindow(Platform &platform, AdvisorSettings &inputs, ReadNoiseStore &readNoise,
                        SetupSource currentSetup, QWidget *parent = nullptr);

    CompareTableModel *model() const { return m_model; }
    // The picture, legend and table as the PNG export writes them.
    QImage exportImage() const;

    QLineEdit *seeingBox = nullptr, *skyBox = nullptr;
    QComboBox *filterList = nullptr, *pictureList = nullptr;
    QCheckBox *outlinesBox = nullptr;
    QLabel *errorLabel = nullptr, *emptyHint = nullptr, *bestNote = nullptr;
    QTableView *table = nullptr;
    ComparePicture *picture = nullptr;
    QPushButton *addButton = nullptr, *removeButton = nullptr, *clearButton = nullptr;
    QPushButton *exportCsvButton = nullptr, *exportPngButton = nullptr;

    // Whether the main window has a complete setup to add.
    void setSetupAvailable(bool available);
    // Which cameras are one-shot colour ones, as the advisor keeps it; the
    // rows follow its changes.
    void setOneShotColourStore(OneShotColourStore &store);
    // The catalogue whose objects are drawn on the picture; none draws none.
    void setDeepSkyCatalogue(sky::DeepSkyCatalogue *catalogue);

    void onAddCurrent();
    void onRemoveSetup();
    void onClearSetups();
    void onExportCsv();
    void onExportPng();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    QHBoxLayout *buildInputsRow();
    void buildTable();
    QVBoxLayout *buildButtons();
    QVBoxLayout *buildPictureColumn();
    void connectHandlers();
    // The shared inputs into the boxes and the rows' figures.
    void followInputs();
    void followShownOrder();
    // The hint how to add a setup shows while the table is empty.
    void followRowCount();
    void onSeeingTyped(const QString &text);
    void onSkyTyped(const QString &text);
    void onFilterChosen(int index);
    void fillPictureList();
    void onPictureChosen();
    void refreshPicture();
    // The catalogue's objects on the shown picture, taken `widthArcmin` wide
    // unless its own width is remembered.
    std::vector<framing::ObjectOutline> objectsOnPicture(double widthArcmin);
    void save();
    int freeColour() const;
    QString folderPath(const QString &fileName) const;
    // Device pixels the picture is drawn at: the exported picture's side, or
    // the picture box on this screen when that is larger.
    QSize pictureSizeWanted() const;

    Platform &m_platform;
    AdvisorSettings &m_inputs;
    ReadNoiseStore &m_readNoise; // the read noise typed for each camera
    SetupSource m_currentSetup;
    CompareTableModel *m_model = nullptr;
    SortableFiguresModel *m_sorted = nullptr; // what the table shows
    QImage m_picture;
    QString m_pictureName;
    QString m_pictureProblem;
    QPointer<sky::DeepSkyCatalogue> m_deepSky;
};
