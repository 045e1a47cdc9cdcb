#pragma once
// Controls that every sky picture download shows alike: the list of surveys
// and the progress bar.
#include "survey/survey_requests.h"

#include <QComboBox>
#include <QProgressBar>

namespace survey_controls {

// The surveys offered, each with its identifier as item data, `chosen` selected.
inline void fillSurveyList(QComboBox *list, const sky_survey::Survey &chosen)
{
    for (const sky_survey::Survey &survey : sky_survey::surveys())
        list->addItem(survey.label, survey.hipsId);
    list->setCurrentIndex(list->findData(chosen.hipsId));
}

// The download's progress in kilobytes; a busy bar while the size is unknown.
inline void showProgress(QProgressBar *bar, qint64 received, qint64 total)
{
    if (total <= 0) {
        bar->setRange(0, 0);
        return;
    }
    bar->setRange(0, int(total / 1024));
    bar->setValue(int(received / 1024));
}

} // namespace survey_controls
