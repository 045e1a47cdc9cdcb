#include "ui/dialogs/sky_picture_dialog.h"

#include "ui/common/window_font.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SkyPictureDialog::SkyPictureDialog(Platform &platform, QWidget *parent) : QDialog(parent)
{
    setUpWindow(this, "SkyPictureDialog", QStringLiteral("Get sky picture"));

    fetcher = new SkyFetchWidget(
        platform,
        {"targetBox", "surveyList", "getButton", "progressBar", "cancelButton", "statusLine", "foundLine"},
        {QStringLiteral("Get picture"), QStringLiteral("M 51, NGC 7000, Horsehead Nebula ..."),
         QStringLiteral("A name, or RA and Dec: \"13 29 52.7 +47 11 43\", \"13:29:52.7 +47:11:43\" or "
                        "\"202.4696 47.1952\" (degrees).\nThe picture shows 1 degree (60 arc-minutes) "
                        "across, north up.")},
        this);
    targetBox = fetcher->targetBox;
    surveyList = fetcher->surveyList;
    progressBar = fetcher->progressBar;
    cancelButton = fetcher->cancelButton;
    statusLine = fetcher->statusLine;
    getButton = fetcher->getButton;
    targetBox->setMinimumWidth(320);
    getButton->setDefault(true);

    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fetcher);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    connect(closeButton, &QPushButton::clicked, this, &SkyPictureDialog::reject);
    connect(fetcher, &SkyFetchWidget::pictureSaved, this, [this](const QString &fileName) {
        m_savedFileName = fileName;
        accept();
    });
    targetBox->setFocus();
}

SkyPictureDialog::~SkyPictureDialog() = default;

void SkyPictureDialog::reject()
{
    fetcher->cancel();
    QDialog::reject();
}
