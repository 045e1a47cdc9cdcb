#include "ui/common/sky_fetch_widget.h"

#include "app/platform.h"
#include "app/resolve_target.h"
#include "survey/picture_file_name.h"
#include "ui/common/named.h"
#include "ui/common/plain_label.h"
#include "ui/common/survey_controls.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using sky_survey::PictureFetch;

SkyFetchWidget::SkyFetchWidget(Platform &platform, const Names &names, const Texts &texts, QWidget *parent)
    : QWidget(parent), m_platform(platform)
{
    m_requestFor = [](const QString &target, const sky_survey::Survey &survey) {
        return Request{{}, sky_survey::pictureFileName(target, survey.label)};
    };
    targetBox = named(new QLineEdit(this), names.target);
    targetBox->setPlaceholderText(texts.placeholder);
    surveyList = named(new QComboBox(this), names.survey);
    survey_controls::fillSurveyList(surveyList, sky_picture::lastSurvey(platform));
    getButton = named(new QPushButton(texts.getCaption, this), names.get);
    progressBar = named(new QProgressBar(this), names.progress);
    progressBar->setTextVisible(false);
    cancelButton = named(new QPushButton(QStringLiteral("Cancel"), this), names.cancel);
    cancelButton->setAutoDefault(false);
    statusLine = named(plainLabel(QString(), this), names.status);
    statusLine->setWordWrap(true);
    foundLine = named(plainLabel(QString(), this), names.found);
    foundLine->setWordWrap(true);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    grid->addWidget(plainLabel(QStringLiteral("Target:"), this), row, 0);
    grid->addWidget(targetBox, row++, 1);
    grid->addWidget(foundLine, row++, 1);
    if (!texts.hint.isEmpty()) {
        QLabel *hint = plainLabel(texts.hint, this);
        hint->setWordWrap(true);
        grid->addWidget(hint, row++, 1);
    }
    auto *surveyRow = new QHBoxLayout;
    surveyRow->addWidget(surveyList);
    surveyRow->addWidget(getButton);
    surveyRow->addStretch(1);
    grid->addWidget(plainLabel(QStringLiteral("Survey:"), this), row, 0);
    grid->addLayout(surveyRow, row++, 1);
    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(progressBar, 1);
    progressRow->addWidget(cancelButton);
    grid->addLayout(progressRow, row++, 0, 1, 2);
    grid->addWidget(statusLine, row++, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(getButton, &QPushButton::clicked, this, &SkyFetchWidget::start);
    connect(targetBox, &QLineEdit::editingFinished, this,
            [this] { Q_EMIT targetEntered(targetBox->text()); });
    connect(this, &SkyFetchWidget::targetEntered, this, &SkyFetchWidget::showWhatWasFound);
    connect(targetBox, &QLineEdit::textEdited, foundLine, &QLabel::clear);
    targetBox->installEventFilter(this);
    connect(cancelButton, &QPushButton::clicked, this, &SkyFetchWidget::cancel);
    connect(&m_fetch, &PictureFetch::stageChanged, this, [this](PictureFetch::Stage stage) {
        statusLine->setText(sky_picture::stageText(stage, m_target, surveyList->currentText()));
    });
    connect(&m_fetch, &PictureFetch::progress, this, [this](qint64 received, qint64 total) {
        survey_controls::showProgress(progressBar, received, total);
    });
    connect(&m_fetch, &PictureFetch::finished, this, &SkyFetchWidget::fetchFinished);
    setBusy(false);
}

SkyFetchWidget::~SkyFetchWidget() = default;

QString SkyFetchWidget::folderPath(const QString &fileName) const
{
    return QDir(m_platform.currentDirectory()).filePath(fileName);
}

void SkyFetchWidget::start()
{
    if (isBusy()) return;
    std::optional<sky_picture::Target> target =
        sky_picture::readTarget(m_platform, targetBox->text(), m_lookup);
    if (!target) return;
    m_target = *target;
    const sky_survey::Survey survey = sky_survey::surveyById(surveyList->currentData().toString());
    sky_picture::rememberSurvey(m_platform, survey);

    const Request request = m_requestFor(m_target.text, survey);
    m_fileName = request.fileName;
    if (!sky_picture::mayReplace(m_platform, folderPath(m_fileName))) return;
    setBusy(true);
    m_fetch.start(sky_picture::pictureOrder(m_platform, *target, survey, request.frame));
}

void SkyFetchWidget::cancel() { m_fetch.cancel(); }

// Enter in the target box starts the fetch and goes no further, so that a
// dialog's default button does not start it a second time.
bool SkyFetchWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == targetBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Eaten here so that no default button acts as well; those who
            // follow the box still hear that the user finished the target.
            Q_EMIT targetEntered(targetBox->text());
            start();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SkyFetchWidget::showWhatWasFound()
{
    if (!m_lookup || targetBox->text().trimmed().isEmpty()) {
        foundLine->clear();
        return;
    }
    const ResolvedTarget target = resolveTarget(targetBox->text(), m_lookup);
    switch (target.kind) {
    case ResolvedTarget::Kind::CatalogueObject:
        foundLine->setText(resolvedObjectText(target, QLocale()));
        break;
    case ResolvedTarget::Kind::SeveralObjects:
    case ResolvedTarget::Kind::CatalogueUnavailable:
        foundLine->setText(target.problem);
        break;
    default:
        foundLine->clear(); // coordinates speak for themselves; other names go to the resolver
        break;
    }
}

void SkyFetchWidget::fetchFinished(PictureFetch::Outcome outcome)
{
    setBusy(false);
    statusLine->clear();
    switch (outcome) {
    case PictureFetch::Outcome::Cancelled:
        statusLine->setText(QStringLiteral("The download was cancelled."));
        return;
    case PictureFetch::Outcome::Failed:
        m_platform.messageBox(m_fetch.failure());
        return;
    case PictureFetch::Outcome::Succeeded:
        break;
    }
    if (!sky_picture::keepPicture(m_platform, m_fetch.picture(), folderPath(m_fileName))) return;
    Q_EMIT pictureSaved(m_fileName, m_fetch.position());
}

void SkyFetchWidget::setBusy(bool busy)
{
    targetBox->setEnabled(!busy);
    surveyList->setEnabled(!busy);
    getButton->setEnabled(!busy);
    progressBar->setVisible(busy);
    cancelButton->setVisible(busy);
    if (busy) progressBar->setRange(0, 0);
    Q_EMIT busyChanged(busy);
}
