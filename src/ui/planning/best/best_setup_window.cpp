#include "ui/planning/best/best_setup_window.h"

#include "app/advisor/advisor_settings.h"
#include "app/best/owned_equipment.h"
#include "app/best/owned_factors.h"
#include "app/best/telescope_factors.h"
#include "app/held_figures.h"
#include "app/night/planned_night.h"
#include "app/platform.h"
#include "app/resolve_target.h"
#include "app/settings_keys.h"
#include "app/targets/target_fits.h"
#include "optics/number_text.h"
#include "ui/common/error_line.h"
#include "ui/common/figures_table.h"
#include "ui/common/form_rows.h"
#include "ui/common/plain_label.h"
#include "ui/common/plain_tool_tip.h"
#include "ui/common/sortable_figures_model.h"
#include "ui/common/unit_words.h"
#include "ui/common/window_font.h"
#include "ui/common/window_keys.h"
#include "ui/planning/best/best_column_tips.h"
#include "ui/planning/best/best_setup_model.h"
#include "ui/planning/best/telescope_factors_table.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using Field = AdvisorSettings::Field;

namespace {

QString sizeText(const sky::DeepSkyObject &target)
{
    const QLocale locale;
    auto side = [&locale](const std::optional<optics::Decimal> &axis) {
        return optics::formatNumber(axis->round(1), locale) + QStringLiteral("'");
    };
    if (target.majorAxis && target.minorAxis)
        return QStringLiteral("%1 x %2").arg(side(target.majorAxis), side(target.minorAxis));
    if (target.majorAxis) return side(target.majorAxis);
    if (target.minorAxis) return side(target.minorAxis);
    return QStringLiteral("size unknown");
}

bool sameSetup(const BestSetupChoice &a, const BestSetupChoice &b)
{
    return a.telescopeRow == b.telescopeRow && a.cameraRow == b.cameraRow && a.factor == b.factor;
}

} // namespace

BestSetupWindow::BestSetupWindow(QVector<catalogue::ScopeRecord> scopes,
                                 QVector<catalogue::CameraRecord> cameras, OwnedEquipment &owned,
                                 AdvisorSettings &inputs, Platform &platform, sky::NameLookup lookup,
                                 QWidget *owner)
    : QWidget(owner, Qt::Window), m_scopes(std::move(scopes)), m_cameras(std::move(cameras)), m_owned(owned),
      m_inputs(inputs), m_platform(platform), m_lookup(std::move(lookup)),
      m_figures(new HeldFigures(platform, this))
{
    setUpWindow(this, "frmBestSetup", QStringLiteral("Best setup for a target"));
    buildLayout();

    seeingBox->setText(m_inputs.text(Field::Seeing));
    const OwnedFactors stored = readOwnedFactors(m_platform.readSetting(keys::mine::Factors), QLocale::c());
    factorsBox->setText(shownFactorsText(stored.factors, QLocale()));
    m_factors = stored.factors;

    m_plannedNight = new night::PlannedNight(platform, this);
    connect(m_plannedNight, &night::PlannedNight::changed, this, &BestSetupWindow::showTargetHours);
    connectControls();
    recompute();
}

void BestSetupWindow::refreshHours()
{
    if (m_target) m_plannedNight->refresh();
}

void BestSetupWindow::setNightEvening(const QDate &evening) { m_plannedNight->setChosenEvening(evening); }

void BestSetupWindow::showTargetHours()
{
    if (!m_target) {
        hoursLine->clear();
        return;
    }
    const std::vector<double> &above = m_plannedNight->hoursAbove();
    const std::vector<double> &moonFree = m_plannedNight->moonFreeHours();
    if (above.empty() || moonFree.empty()) {
        hoursLine->setText(m_plannedNight->line());
        return;
    }
    hoursLine->setText(
        QStringLiteral("%1: %2 hours high enough in the dark at the night window's site, %3 of "
                       "them with the Moon down.")
            .arg(m_plannedNight->hoursCaption(), QLocale().toString(above.front(), 'f', 1),
                 QLocale().toString(moonFree.front(), 'f', 1)));
}

void BestSetupWindow::buildLayout()
{
    targetBox = inputBox(this, "txtBestTarget");
    targetBox->setPlaceholderText(QStringLiteral("M 31, NGC 7000, Rosette ..."));
    targetBox->setToolTip(plainToolTip(QStringLiteral(
        "A deep-sky object's name, such as M 31 or NGC 7000: fill and panels then tell how it sits in each "
        "setup's field.")));
    targetLine = plainLabel(QString(), this, "lblBestTarget");
    hoursLine = plainLabel(QString(), this, "lblBestTonight");
    hoursLine->setWordWrap(true);
    hoursLine->setToolTip(plainToolTip(QStringLiteral(
        "How long the target stands at or above the night window's minimum altitude in the dark "
        "of the night window's date at its site, and how much of that with the Moon down.")));
    seeingBox = numberBox(this, "txtBestSeeing");
    seeingBox->setToolTip(plainToolTip(
        QStringLiteral(
            "How much the air blurs a star at your site (FWHM), shared with the advisor. Type 0.1 to 20 %1.")
            .arg(unit_words::arcSeconds())));
    factorsBox = inputBox(this, "txtMyFactors");
    factorsBox->setToolTip(plainToolTip(
        QStringLiteral("Your Barlow and reducer factors that fit every telescope, separated by "
                       "blanks or semicolons, such as 0.8 2; 1 (none) is always included. A "
                       "reducer made for one telescope goes beside it in the table on the right.")));
    telescopeFactorsTable = new TelescopeFactorsTable(this);
    telescopeFactorsTable->setToolTip(
        plainToolTip(QStringLiteral("Your telescopes: type the reducers and flatteners made for each under "
                                    "\u201cOwn factors\u201d, such as "
                                    "0.8. A telescope is ranked with 1, the common factors and its own.")));
    telescopeFactorsTable->setMaximumHeight(telescopeFactorsTable->fontMetrics().height() * 7);

    m_model = new BestSetupModel(this);
    m_sorted = new SortableFiguresModel(this);
    m_sorted->setSourceModel(m_model);
    explainBestSetupColumns(*m_sorted);
    setupTable = makeFiguresTable(this, "tblBestSetups", m_sorted);
    setupTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    hintLine = makeErrorLine(this, "lblBestHint");
    markMineButton = new QPushButton(QStringLiteral("Mark my equipment..."), this);
    markMineButton->setObjectName(QStringLiteral("cmdBestMarkMine"));
    applyButton = new QPushButton(QStringLiteral("Use this setup"), this);
    applyButton->setObjectName(QStringLiteral("cmdBestApply"));
    frameButton = new QPushButton(QStringLiteral("Frame"), this);
    frameButton->setObjectName(QStringLiteral("cmdBestFrame"));

    auto *inputs = new QGridLayout;
    auto addRow = [&](int row, const QString &caption, QWidget *box, QWidget *after) {
        QLabel *label = plainLabel(caption, this);
        label->setBuddy(box);
        inputs->addWidget(label, row, 0);
        inputs->addWidget(box, row, 1);
        inputs->addWidget(after, row, 2);
    };
    addRow(0, QStringLiteral("&Target:"), targetBox, targetLine);
    addRow(1, QStringLiteral("&Seeing (FWHM):"), seeingBox, plainLabel(unit_words::arcSeconds(), this));
    addRow(2, QStringLiteral("My &factors:"), factorsBox,
           plainLabel(QStringLiteral("for every telescope, e.g. 2 (Barlow)"), this));
    inputs->addWidget(hoursLine, 3, 1, 1, 2);
    inputs->setColumnStretch(2, 1);
    auto *inputsRow = new QHBoxLayout;
    inputsRow->addLayout(inputs, 3);
    inputsRow->addWidget(telescopeFactorsTable, 2);

    auto *hintRow = new QHBoxLayout;
    hintRow->addWidget(hintLine, 1);
    hintRow->addWidget(markMineButton);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(applyButton);
    buttonRow->addWidget(frameButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(inputsRow);
    layout->addWidget(setupTable, 1);
    layout->addLayout(hintRow);
    layout->addLayout(buttonRow);
    resize(1120, 460);
    window_keys::tabInOrder({targetBox, seeingBox, factorsBox, telescopeFactorsTable, setupTable,
                             markMineButton, applyButton, frameButton});
}

void BestSetupWindow::connectControls()
{
    connect(targetBox, &QLineEdit::textChanged, this, &BestSetupWindow::onTargetTyped);
    connect(seeingBox, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_inputs.setText(Field::Seeing, text); });
    // Kept in memory while typing; stored when the box is left.
    connect(seeingBox, &QLineEdit::editingFinished, &m_inputs, &AdvisorSettings::save);
    connect(&m_inputs, &AdvisorSettings::changed, this, [this] {
        // Typed in the advisor: shown here too.
        const QString seeing = m_inputs.text(Field::Seeing);
        if (seeingBox->text() != seeing) seeingBox->setText(seeing);
        recompute();
    });
    connect(factorsBox, &QLineEdit::textChanged, this, &BestSetupWindow::onFactorsTyped);
    connect(factorsBox, &QLineEdit::editingFinished, m_figures, &QuietStore::save);
    connect(telescopeFactorsTable, &TelescopeFactorsTable::factorsTyped, this,
            &BestSetupWindow::onTelescopeFactorsTyped);
    connect(&m_owned, &OwnedEquipment::changed, this, &BestSetupWindow::marksChanged);
    connect(setupTable, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid()) apply();
    });
    connect(setupTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &BestSetupWindow::showButtons);
    connect(applyButton, &QPushButton::clicked, this, &BestSetupWindow::apply);
    connect(frameButton, &QPushButton::clicked, this, &BestSetupWindow::frame);
    connect(markMineButton, &QPushButton::clicked, this, &BestSetupWindow::markMineChosen);
}

QAbstractItemModel *BestSetupWindow::setupModel() const { return m_sorted; }

void BestSetupWindow::setTypedReadNoise(best::TypedReadNoise typed)
{
    m_typedReadNoise = std::move(typed);
    recompute();
}

void BestSetupWindow::setCameraIsColour(best::CameraIsColour isColour)
{
    m_cameraIsColour = std::move(isColour);
    recompute();
}

void BestSetupWindow::showTarget(const QString &name) { targetBox->setText(name); }

void BestSetupWindow::setCatalogue(const QVector<catalogue::ScopeRecord> &scopes,
                                   const QVector<catalogue::CameraRecord> &cameras)
{
    m_scopes = scopes;
    m_cameras = cameras;
    recompute();
}

void BestSetupWindow::marksChanged()
{
    if (m_recomputeQueued) return;
    m_recomputeQueued = true;
    QTimer::singleShot(0, this, &BestSetupWindow::recompute);
}

void BestSetupWindow::onTargetTyped()
{
    m_target.reset();
    m_targetProblem.clear();
    if (!targetBox->text().trimmed().isEmpty()) {
        const ResolvedTarget target = resolveTarget(targetBox->text(), m_lookup);
        m_target = target.object;
        // Coordinates name no object, so they give no size to fit.
        m_targetProblem = target.kind == ResolvedTarget::Kind::Coordinates
                              ? QStringLiteral("Type an object's name: coordinates give no size to fit.")
                              : target.problem;
    }
    recompute();
    if (m_target)
        m_plannedNight->setObjects({m_target->position});
    else
        showTargetHours();
}

void BestSetupWindow::onFactorsTyped()
{
    const OwnedFactors read = readOwnedFactors(factorsBox->text(), QLocale());
    m_factors = read.factors;
    m_factorProblems = read.problems;
    // Ranked at once; stored once the box is left or the typing rests, and
    // only when every factor typed is one.
    m_figures->holdOrDrop(keys::mine::Factors, read.problems.isEmpty()
                                                   ? std::optional<QString>(storedFactorsText(read.factors))
                                                   : std::nullopt);
    recompute();
}

void BestSetupWindow::onTelescopeFactorsTyped(const QString &telescope, const QString &text)
{
    const OwnedFactors read = readOwnedFactors(text, QLocale());
    std::vector<optics::Decimal> own;
    for (const optics::Decimal &factor : read.factors)
        if (factor != optics::Decimal(1)) own.push_back(factor); // everyone's, not the telescope's own
    QStringList problems;
    for (const QString &problem : read.problems)
        problems << QStringLiteral("%1: %2").arg(telescope, problem);
    m_ownFactorProblems.insert(telescope, problems);
    m_ownFactors.insert(telescope, own);
    storeTelescopeFactors(m_platform, telescope, own);
    recompute();
}

const std::vector<optics::Decimal> &BestSetupWindow::ownFactorsOf(const QString &telescope)
{
    auto found = m_ownFactors.find(telescope);
    if (found == m_ownFactors.end())
        found = m_ownFactors.insert(telescope, storedTelescopeFactors(m_platform, telescope));
    return *found;
}

void BestSetupWindow::showTelescopeFactors(const std::vector<best::OwnedTelescope> &telescopes)
{
    QStringList names, texts;
    for (const best::OwnedTelescope &telescope : telescopes) {
        if (names.contains(telescope.name)) continue; // one mark, one row
        names << telescope.name;
        texts << shownFactorsText(ownFactorsOf(telescope.name), QLocale());
    }
    if (names == telescopeFactorsTable->telescopes()) return;
    // Shown afresh: the texts are the factors in use, without a problem.
    m_ownFactorProblems.clear();
    telescopeFactorsTable->showTelescopes(names, texts);
}

void BestSetupWindow::recompute()
{
    m_recomputeQueued = false;
    const std::optional<BestSetupChoice> kept = currentChoice();

    best::RankingQuestion question;
    question.telescopes = best::ownedTelescopes(m_scopes, m_owned);
    question.cameras = best::ownedCameras(m_cameras, m_owned, m_typedReadNoise, m_cameraIsColour);
    question.factors = m_factors;
    for (best::OwnedTelescope &telescope : question.telescopes)
        telescope.ownFactors = ownFactorsOf(telescope.name);
    showTelescopeFactors(question.telescopes);
    QStringList hints;
    if (question.telescopes.empty() && question.cameras.empty())
        hints << QStringLiteral("Nothing is marked as mine yet. Tick your telescopes and cameras in the "
                                "\u201cMine\u201d column of Find equipment, or press \u201cMark my "
                                "equipment...\u201d.");
    else if (question.telescopes.empty())
        hints << QStringLiteral("No telescope is marked as mine yet: tick yours in the \u201cMine\u201d "
                                "column of Find equipment.");
    else if (question.cameras.empty())
        hints << QStringLiteral("No camera is marked as mine yet: tick yours in the \u201cMine\u201d "
                                "column of Find equipment.");
    markMineButton->setVisible(question.telescopes.empty() || question.cameras.empty());
    hints << m_factorProblems;
    for (const QString &telescope : telescopeFactorsTable->telescopes())
        hints << m_ownFactorProblems.value(telescope);

    if (m_target) {
        targetLine->setText(QStringLiteral("%1: %2").arg(m_target->displayName(), sizeText(*m_target)));
        if (!m_target->majorAxis && !m_target->minorAxis)
            hints << QStringLiteral("The catalogue gives no size for %1, so fill and panels stay empty.")
                         .arg(m_target->displayName());
        question.target = targets::shapeOf(*m_target);
    } else {
        targetLine->setText(QString());
        if (!m_targetProblem.isEmpty())
            hints << m_targetProblem + QStringLiteral(" Fill and panels stay empty.");
    }

    const optics::AdvisorInputReading reading = optics::readAdvisorInputs(m_inputs.texts(), QLocale());
    std::vector<best::RankedSetup> rows;
    if (reading.inputs) {
        question.inputs = *reading.inputs;
        rows = best::rankSetups(question);
    } else {
        hints << reading.reason;
    }
    hintLine->setText(hints.join(u'\n'));
    hintLine->setVisible(!hints.isEmpty());
    m_model->setRanking(std::move(question), std::move(rows));

    // A row of the table as shown: the first, or the setup chosen before.
    int row = m_sorted->rowCount() > 0 ? 0 : -1;
    if (kept) {
        for (int r = 0; r < m_model->rowCount(); ++r) {
            const best::RankedSetup &setup = m_model->setupAt(r);
            BestSetupChoice candidate;
            candidate.telescopeRow = m_model->telescopeAt(r).row;
            candidate.cameraRow = m_model->cameraAt(r).row;
            candidate.factor = setup.factor;
            if (sameSetup(candidate, *kept)) {
                row = m_sorted->mapFromSource(m_model->index(r, 0)).row();
                break;
            }
        }
    }
    if (row >= 0) {
        setupTable->setCurrentIndex(m_sorted->index(row, BestSetupModel::TelescopeColumn));
        setupTable->scrollTo(setupTable->currentIndex());
    }
    showButtons();
}

std::optional<BestSetupChoice> BestSetupWindow::currentChoice() const
{
    const QModelIndex current = m_sorted->mapToSource(setupTable->currentIndex());
    if (!current.isValid() || current.row() >= m_model->rowCount()) return std::nullopt;
    const best::RankedSetup &setup = m_model->setupAt(current.row());
    const best::OwnedTelescope &telescope = m_model->telescopeAt(current.row());
    const best::OwnedCamera &camera = m_model->cameraAt(current.row());
    BestSetupChoice choice;
    choice.telescopeRow = telescope.row;
    choice.telescopeName = telescope.name;
    choice.cameraRow = camera.row;
    choice.cameraName = camera.name;
    choice.factor = setup.factor;
    choice.binFactor = setup.binFactor;
    choice.fieldWidth = setup.fieldWidth;
    choice.fieldHeight = setup.fieldHeight;
    choice.fit = setup.fit;
    return choice;
}

void BestSetupWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter anywhere in the window uses the chosen setup, as a dialog's default
    // button would.
    // Enter in the telescopes' table ends the editing of a cell there.
    const bool inTelescopes =
        telescopeFactorsTable->isAncestorOf(focusWidget()) || focusWidget() == telescopeFactorsTable;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !inTelescopes) {
        apply();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BestSetupWindow::apply()
{
    if (m_recomputeQueued) recompute(); // rows shown may name other entries now
    if (const std::optional<BestSetupChoice> choice = currentChoice()) Q_EMIT applyChosen(*choice);
}

void BestSetupWindow::frame()
{
    if (m_recomputeQueued) recompute();
    const std::optional<BestSetupChoice> choice = currentChoice();
    if (choice && m_target) Q_EMIT frameChosen(*choice, *m_target);
}

void BestSetupWindow::showButtons()
{
    const bool chosen = currentChoice().has_value();
    applyButton->setEnabled(chosen);
    frameButton->setEnabled(chosen && m_target.has_value());
}
