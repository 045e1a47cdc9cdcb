#include "ui/dialogs/add_camera_dialog.h"

#include "app/platform.h"
#include "app/settings_keys.h"
#include "catalogue/catalogue.h"
#include "optics/decimal.h"
#include "optics/failure.h"
#include "ui/common/fonts.h"
#include "ui/common/twips.h"
#include "ui/dialogs/entry_number.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString problemHeading = QStringLiteral("There is a problem with the camera details you entered:");

// A setting that should hold a number of microns; a text that is no number
// is a type mismatch, reported as a failure of the save step.
optics::Decimal boundValue(const QString &stored)
{
    const auto plain = entry_number::catalogueForm(stored);
    if (!plain) throw optics::Failure::typeMismatch();
    return optics::Decimal::fromPlainText(*plain);
}

} // namespace

AddCameraDialog::AddCameraDialog(Platform &platform, catalogue::Encoding encoding, Saved saved,
                                 QWidget *parent)
    : EntryDialog(platform, encoding, parent, "Form4", 5880, 3315), m_saved(std::move(saved))
{
    headingLabel =
        addLabel("Label4", QStringLiteral("Add a New Camera"), 120, 120, 5655, 495, Qt::AlignHCenter);
    headingLabel->setFont(fonts::sansSerif(9.75, true));
    nameCaption = addLabel("Label1", QStringLiteral("Camera name"), 120, 720, 1095, 375);
    nameBox = addBox("Text1", 1320, 720, 4215, 375);
    pixelSizeCaption = addLabel("Label2", QStringLiteral("Pixel size (WxH)"), 120, 1320, 1095, 375);
    pixelWidthBox = addBox("Text2", 1320, 1320, 975, 375);
    pixelHeightBox = addBox("Text3", 2520, 1320, 975, 375);
    chipSizeCaption = addLabel("Label3", QStringLiteral("Chip size (WxH)"), 120, 1920, 1095, 375);
    pixelsAcrossBox = addBox("Text4", 1320, 1920, 975, 375);
    pixelsDownBox = addBox("Text5", 2520, 1920, 975, 375);
    binModeCaption = addLabel("Label5", QStringLiteral("Maximum bin mode "), 120, 2520, 1095, 375);

    binModeList = new QComboBox(this);
    binModeList->setObjectName(QStringLiteral("Combo1"));
    binModeList->setEditable(true);
    binModeList->setInsertPolicy(QComboBox::NoInsert);
    binModeList->setGeometry(twips::rect(1320, 2580, 1215, 315));

    saveButton = addButton("Command1", QStringLiteral("Save Now"), 4320, 1380, 1215, 495);
    saveButton->setDefault(true);
    cancelButton = addButton("Command2", QStringLiteral("Cancel"), 4320, 2040, 1215, 495);

    setTabOrder(nameBox, pixelWidthBox);
    setTabOrder(pixelWidthBox, pixelHeightBox);
    setTabOrder(pixelHeightBox, pixelsAcrossBox);
    setTabOrder(pixelsAcrossBox, pixelsDownBox);
    setTabOrder(pixelsDownBox, binModeList);
    setTabOrder(binModeList, saveButton);
    setTabOrder(saveButton, cancelButton);
    nameBox->setFocus();

    connect(saveButton, &QPushButton::clicked, this, &AddCameraDialog::onSave);
    connect(cancelButton, &QPushButton::clicked, this, &AddCameraDialog::onCancel);
    fillBinModes();
}

void AddCameraDialog::fillBinModes()
{
    for (const char *mode : {"9", "4", "3", "2", "1", "0"})
        binModeList->insertItem(0, QString::fromLatin1(mode));
    binModeList->setCurrentIndex(1);
}

bool AddCameraDialog::validateCamera()
{
    for (const QLineEdit *box : {nameBox, pixelWidthBox, pixelHeightBox, pixelsAcrossBox, pixelsDownBox}) {
        if (box->text().isEmpty()) {
            failureReason = QStringLiteral("One or more entries are blank.");
            return false;
        }
    }
    // Every check runs; the message of the last one failing is kept.
    bool valid = true;
    auto check = [&](bool passes, const char *message) {
        if (!passes) {
            failureReason = QString::fromLatin1(message);
            valid = false;
        }
    };
    check(!nameBox->text().contains(u'"'),
          "There is a double quote in your camera name; if you meant 'inch' use "
          "'inch' or 'in' instead.");
    check(entry_number::catalogueForm(pixelWidthBox->text()).has_value(),
          "The 'width' pixel size is non-numeric.");
    check(entry_number::catalogueForm(pixelHeightBox->text()).has_value(),
          "The 'height' pixel size is non-numeric.");
    check(entry_number::catalogueForm(pixelsAcrossBox->text()).has_value(),
          "The 'width' chip size is non-numeric.");
    check(entry_number::catalogueForm(pixelsDownBox->text()).has_value(),
          "The 'height' chip size is non-numeric.");
    return valid;
}

bool AddCameraDialog::checkFigures(const QString &pixelWidth, const QString &pixelHeight)
{
    Platform &platform = m_platform;
    const QString smallest = platform.readSetting(keys::SmallestPixel.key(), keys::SmallestPixel.fallback());
    const QString largest = platform.readSetting(keys::LargestPixel.key(), keys::LargestPixel.fallback());

    // Pixel sizes are compared as typed, exactly, with both bounds excluded.
    auto pixelSizeFits = [&](const QString &size, const QString &axis) {
        const optics::Decimal value = optics::Decimal::fromPlainText(size);
        if (value > boundValue(smallest) && value < boundValue(largest)) return true;
        platform.messageBox(QStringLiteral("Invalid ") + axis +
                            QStringLiteral(" pixel size - must be greater than ") + smallest +
                            QStringLiteral(" microns and less than ") + largest +
                            QStringLiteral(" microns. Cannot save."));
        return false;
    };
    if (!pixelSizeFits(pixelWidth, QStringLiteral("X")) || !pixelSizeFits(pixelHeight, QStringLiteral("Y")))
        return false;

    // Chip sizes: whole numbers of pixels from 128 to 9999.
    for (const QLineEdit *box : {pixelsAcrossBox, pixelsDownBox}) {
        const QString count = box->text().trimmed();
        if (count.contains(u'.') || count.contains(u',')) {
            platform.messageBox(QStringLiteral("Pixel count (chip size) must be a whole number of pixels."));
            return false;
        }
        const optics::Decimal value = optics::Decimal::fromPlainText(count);
        if (!(value > 127 && value < 10000)) {
            platform.messageBox(
                QStringLiteral("Invalid pixel count (chip size) - must be greater than 127 and "
                               "less than 10000. Cannot save."));
            return false;
        }
    }

    // The bin mode is read back as a whole number, and a comma or a double
    // quote would break the record.
    if (!entry_number::binMode(binModeList->currentText())) {
        platform.messageBox(QStringLiteral("The maximum bin mode must be a whole number."));
        return false;
    }
    return true;
}

void AddCameraDialog::onSave()
{
    if (!validateCamera()) {
        showProblem(problemHeading, failureReason);
        return;
    }
    catalogue::CameraRecord camera;
    camera.name = nameBox->text();
    camera.pixelWidth = *entry_number::catalogueForm(pixelWidthBox->text());
    camera.pixelHeight = *entry_number::catalogueForm(pixelHeightBox->text());
    camera.arrayWidth = *entry_number::catalogueForm(pixelsAcrossBox->text());
    camera.arrayHeight = *entry_number::catalogueForm(pixelsDownBox->text());
    try {
        if (!checkFigures(camera.pixelWidth, camera.pixelHeight)) return;
        camera.maxBin = *entry_number::binMode(binModeList->currentText());
    } catch (const optics::Failure &failure) {
        reportSaveFailure(QStringLiteral("camera"), failure);
        return;
    }
    if (!nameFitsCatalogue(problemHeading, camera.name)) return;
    saveRecord(QStringLiteral("camera"), catalogue::recordLine(camera), [&] { m_saved(camera); });
}

void AddCameraDialog::onCancel() { reject(); }
