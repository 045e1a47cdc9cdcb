#pragma once
// "Compare setups": the main window's published setups side by side in a
// table, with the advisor's seeing, sky and filter (shared with the advisor
// through AdvisorSettings), and every setup's field drawn over one sky picture.
// The rows are kept in the settings (app/compare_store.h) as they change.
//
// Controls and their object names:
//   window frmCompare
//   seeingBox txtCompareSeeing   skyBox txtCompareSky   filterList cboCompareFilter
//   errorLabel lblCompareError   table tblSetups        pictureList cboComparePicture
//   picture picCompare           addButton cmdAddCurrent removeButton cmdRemoveSetup
//   clearButton cmdClearSetups   exportCsvButton cmdCompareExportCsv
//   exportPngButton cmdCompareExportPng
#include "app/current_setup.h"
#include "ui/planning/compare/compare_picture.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class AdvisorSettings;
class CompareTableModel;
class Platform;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ReadNoiseStore;

class CompareSetupsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int maximumRows = 8;

    // The main window's last complete setup, absent before its first pass.
    using SetupSource = std::function<std::optional<CurrentSetup>()>;
    // Asks where to save: the title, the suggested path and the file filter in;
    // the chosen path out, or an empty text when the user cancelled.
    using SaveFileChooser = std::function<QString(const QString &, const QString &, const QString &)>;

    CompareSetupsWindow(Platform &platform, AdvisorSettings &inputs, ReadNoiseStore &readNoise,
                        SetupSource currentSetup, QWidget *parent = nullptr);

    // Replaces the file dialog, for tests and scripts.
    void setSaveFileChooser(SaveFileChooser chooser) { m_chooseSaveFile = std::move(chooser); }

    CompareTableModel *model() const { return m_model; }
    // The picture, legend and table as the PNG export writes them.
    QImage exportImage() const;

    QLineEdit *seeingBox = nullptr, *skyBox = nullptr;
    QComboBox *filterList = nullptr, *pictureList = nullptr;
    QLabel *errorLabel = nullptr;
    QTableView *table = nullptr;
    ComparePicture *picture = nullptr;
    QPushButton *addButton = nullptr, *removeButton = nullptr, *clearButton = nullptr;
    QPushButton *exportCsvButton = nullptr, *exportPngButton = nullptr;

    void onAddCurrent();
    void onRemoveSetup();
    void onClearSetups();
    void onExportCsv();
    void onExportPng();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void connectHandlers();
    // The shared inputs into the boxes and the rows' figures.
    void followInputs();
    void onSeeingTyped(const QString &text);
    void onSkyTyped(const QString &text);
    void onFilterChosen(int index);
    void fillPictureList();
    void onPictureChosen();
    void refreshPicture();
    void save();
    int freeColour() const;
    // Writes the bytes through a QSaveFile; a failure is reported naming the file.
    bool writeFile(const QString &path, const std::function<bool(QIODevice &)> &write);
    QString chooseFile(const QString &title, const QString &name, const QString &filter);

    Platform &m_platform;
    AdvisorSettings &m_inputs;
    ReadNoiseStore &m_readNoise; // the read noise typed for each camera
    SetupSource m_currentSetup;
    SaveFileChooser m_chooseSaveFile;
    CompareTableModel *m_model = nullptr;
    QImage m_picture;
    QString m_pictureName;
    QString m_pictureProblem;
};
