#pragma once
// The add-camera dialog: a name, the pixel size, the chip size in pixels and
// the largest bin mode, checked against the pixel-size bounds of the settings
// and fixed pixel-count limits, appended to the catalogue and selected in the
// main window. Shown modally, created afresh for every opening.
#include "ui/dialogs/entry_dialog.h"

class QComboBox;

class AddCameraDialog : public EntryDialog {
    Q_OBJECT
public:
    using Saved = std::function<void(const catalogue::CameraRecord &)>;
    AddCameraDialog(Platform &platform, catalogue::Encoding encoding, Saved saved, QWidget *parent);

    // Object names (window Form4): headingLabel Label4, nameCaption Label1,
    // pixelSizeCaption Label2, chipSizeCaption Label3, binModeCaption Label5,
    // nameBox Text1, pixelWidthBox Text2, pixelHeightBox Text3, pixelsAcrossBox
    // Text4, pixelsDownBox Text5, binModeList Combo1, saveButton Command1,
    // cancelButton Command2.
    QLabel *headingLabel = nullptr, *nameCaption = nullptr, *pixelSizeCaption = nullptr,
           *chipSizeCaption = nullptr, *binModeCaption = nullptr;
    QLineEdit *nameBox = nullptr, *pixelWidthBox = nullptr, *pixelHeightBox = nullptr,
              *pixelsAcrossBox = nullptr, *pixelsDownBox = nullptr;
    QComboBox *binModeList = nullptr;
    QPushButton *saveButton = nullptr, *cancelButton = nullptr;

    void fillBinModes(); // fills the bin-mode list
    void onSave();       // "Save Now"
    void onCancel();     // "Cancel"

private:
    Saved m_saved;
    bool validateCamera();
    // The pixel-size bounds, the pixel-count limits and the bin mode: shows the
    // message of the first check that fails; true when all pass.
    bool checkFigures(const QString &pixelWidth, const QString &pixelHeight);
};
