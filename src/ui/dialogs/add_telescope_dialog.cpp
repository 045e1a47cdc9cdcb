#include "ui/dialogs/add_telescope_dialog.h"

#include "catalogue/catalogue.h"
#include "optics/failure.h"
#include "ui/common/fonts.h"
#include "ui/dialogs/entry_number.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString problemHeading = QStringLiteral("There is a problem with the telescope details you entered:");
}

AddTelescopeDialog::AddTelescopeDialog(Platform &platform, catalogue::Encoding encoding, Saved saved,
                                       QWidget *parent)
    : EntryDialog(platform, encoding, parent, "Form3", 5820, 2745), m_saved(std::move(saved))
{
    headingLabel =
        addLabel("Label4", QStringLiteral("Add a New Telescope"), 240, 120, 5295, 495, Qt::AlignHCenter);
    headingLabel->setFont(fonts::sansSerif(9.75, true));
    nameCaption = addLabel("Label1", QStringLiteral("Scope name"), 120, 780, 1095, 375);
    nameBox = addBox("Text1", 1320, 720, 4215, 375);
    apertureCaption = addLabel("Label2", QStringLiteral("Aperture"), 120, 1380, 1095, 375);
    apertureBox = addBox("Text2", 1320, 1320, 975, 375);
    millimetreCaption = addLabel("Label5", QStringLiteral("mm"), 2400, 1380, 1095, 255, Qt::AlignLeft);
    focalRatioCaption = addLabel("Label3", QStringLiteral("Focal ratio"), 120, 1980, 1095, 375);
    focalRatioBox = addBox("Text3", 1320, 1920, 975, 375);
    focalRatioHint =
        addLabel("Label6", QStringLiteral("(leave off the f/ part)"), 2400, 1980, 1695, 255, Qt::AlignLeft);
    saveButton = addButton("Command1", QStringLiteral("Save Now"), 4320, 1320, 1215, 495);
    saveButton->setDefault(true);
    cancelButton = addButton("Command2", QStringLiteral("Cancel"), 4320, 1980, 1215, 495);

    setTabOrder(nameBox, apertureBox);
    setTabOrder(apertureBox, focalRatioBox);
    setTabOrder(focalRatioBox, saveButton);
    setTabOrder(saveButton, cancelButton);
    nameBox->setFocus();

    connect(saveButton, &QPushButton::clicked, this, &AddTelescopeDialog::onSave);
    connect(cancelButton, &QPushButton::clicked, this, &AddTelescopeDialog::onCancel);
}

bool AddTelescopeDialog::validateScope()
{
    if (nameBox->text().isEmpty() || apertureBox->text().isEmpty() || focalRatioBox->text().isEmpty()) {
        failureReason = QStringLiteral("One or more entries are blank.");
        return false;
    }
    // Every check runs; the message of the last one failing is kept.
    bool valid = true;
    if (nameBox->text().contains(u'"')) {
        failureReason =
            QStringLiteral("There is a double quote in your scope name; if you meant 'inch' use 'inch' or "
                           "'in' instead.");
        valid = false;
    }
    if (!entry_number::catalogueForm(apertureBox->text())) {
        failureReason = QStringLiteral("The aperture is non-numeric.");
        valid = false;
    }
    if (!entry_number::catalogueForm(focalRatioBox->text())) {
        failureReason = QStringLiteral("The focal ratio is non-numeric.");
        valid = false;
    }
    // A telescope's aperture and focal ratio are sizes: zero or less would
    // give every result of the main window a wrong sign or a division by zero.
    const auto aperture = entry_number::catalogueForm(apertureBox->text());
    if (aperture && !entry_number::isPositive(*aperture)) {
        failureReason = QStringLiteral("The aperture must be greater than 0.");
        valid = false;
    }
    const auto focalRatio = entry_number::catalogueForm(focalRatioBox->text());
    if (focalRatio && !entry_number::isPositive(*focalRatio)) {
        failureReason = QStringLiteral("The focal ratio must be greater than 0.");
        valid = false;
    }
    return valid;
}

void AddTelescopeDialog::onSave()
{
    if (!validateScope()) {
        showProblem(problemHeading, failureReason);
        return;
    }
    const catalogue::ScopeRecord scope{nameBox->text(), *entry_number::catalogueForm(apertureBox->text()),
                                       *entry_number::catalogueForm(focalRatioBox->text())};
    if (!nameFitsCatalogue(problemHeading, scope.name)) return;
    saveRecord(QStringLiteral("telescope"), catalogue::recordLine(scope), [&] { m_saved(scope); });
}

void AddTelescopeDialog::onCancel() { reject(); }
