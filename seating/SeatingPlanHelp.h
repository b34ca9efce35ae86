#pragma once
// The seating plan's help window: its thirteen questions and answers.

#include "shell/frmHyperHelp.h"

#include <array>

extern const std::array<CHelpText, 13> kSeatingPlanHelp;
