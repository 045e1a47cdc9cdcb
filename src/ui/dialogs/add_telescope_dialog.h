#pragma once
// The add-telescope dialog: a name, an aperture and a focal ratio, checked,
// appended to the catalogue and handed to the caller, which adds and selects
// it. Shown modally, created afresh for every opening.
#include "ui/dialogs/entry_dialog.h"

class AddTelescopeDialog : public EntryDialog {
    Q_OBJECT
public:
    using Saved = std::function<void(const catalogue::ScopeRecord &)>;
    AddTelescopeDialog(Platform &platform, catalogue::Encoding encoding, Saved saved, QWidget *parent);

    // Object names (window Form3): headingLabel Label4, nameCaption Label1,
    // apertureCaption Label2, millimetreCaption Label5, focalRatioCaption Label3,
    // focalRatioHint Label6, nameBox Text1, apertureBox Text2, focalRatioBox Text3,
    // saveButton Command1, cancelButton Command2.
    QLabel *headingLabel = nullptr, *nameCaption = nullptr, *apertureCaption = nullptr,
           *millimetreCaption = nullptr;
    QLabel *focalRatioCaption = nullptr, *focalRatioHint = nullptr;
    QLineEdit *nameBox = nullptr, *apertureBox = nullptr, *focalRatioBox = nullptr;
    QPushButton *saveButton = nullptr, *cancelButton = nullptr;

    void onSave();   // "Save Now"
    void onCancel(); // "Cancel"

private:
    Saved m_saved;
    bool validateScope();
};
