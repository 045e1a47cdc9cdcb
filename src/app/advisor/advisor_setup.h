#pragma once
// The advisor's view of the main window's published setup: the same figures,
// with the camera's bin modes read from their list texts.
#include "app/current_setup.h"
#include "optics/advisor.h"

#include <optional>

// The factor of a bin mode as the camera's list writes it: 2 for "2x2". Nothing
// for a text that is no such mode.
std::optional<optics::Decimal> binFactorOfMode(const QString &modeText);

// The setup's figures for the advisor; modes that are no bin mode are left out.
optics::AdvisorSetup advisorSetupOf(const CurrentSetup &setup);
