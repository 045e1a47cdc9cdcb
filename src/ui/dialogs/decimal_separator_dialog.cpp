#include "ui/dialogs/decimal_separator_dialog.h"

#include "app/app_state.h"
#include "app/platform.h"
#include "app/settings_keys.h"
#include "ui/common/fonts.h"
#include "ui/common/twips.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

DecimalSeparatorDialog::DecimalSeparatorDialog(Platform &platform, AppState &state, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_platform(platform), m_state(state)
{
    setObjectName(QStringLiteral("Dialog2"));
    setWindowTitle(QStringLiteral("Set Decimal Separator"));
    setFixedSize(twips::size(4080, 1575));
    setFont(fonts::sansSerif(8.25));

    separatorGroup = new QGroupBox(QStringLiteral("Decimal Separator"), this);
    separatorGroup->setObjectName(QStringLiteral("Frame1"));
    separatorGroup->setGeometry(twips::rect(120, 180, 2355, 1155));
    periodOption = new QRadioButton(QStringLiteral("Use period (USA)"), separatorGroup);
    periodOption->setObjectName(QStringLiteral("optPeriod"));
    periodOption->setGeometry(twips::rect(180, 300, 1995, 255));
    periodOption->setChecked(true);
    commaOption = new QRadioButton(QStringLiteral("Use comma"), separatorGroup);
    commaOption->setObjectName(QStringLiteral("optComma"));
    commaOption->setGeometry(twips::rect(180, 660, 2055, 255));
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("OKButton"));
    okButton->setGeometry(twips::rect(2760, 120, 1215, 375));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    cancelButton->setGeometry(twips::rect(2760, 600, 1215, 375));

    connect(okButton, &QPushButton::clicked, this, &DecimalSeparatorDialog::onOk);
    connect(cancelButton, &QPushButton::clicked, this, &DecimalSeparatorDialog::onCancel);
    showStoredChoice();
}

void DecimalSeparatorDialog::showStoredChoice()
{
    if (m_state.decimalSeparator == QLatin1String("."))
        periodOption->setChecked(true);
    else
        commaOption->setChecked(true);
}

void DecimalSeparatorDialog::onOk()
{
    const QString sep = periodOption->isChecked() ? QStringLiteral(".") : QStringLiteral(",");
    m_platform.saveSetting(keys::Sep.key(), sep);
    m_state.decimalSeparator = sep;
    hide();
}

void DecimalSeparatorDialog::onCancel() { hide(); }
