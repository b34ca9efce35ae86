#include "app/RegisterSubsystems.h"

#include "budget/RegisterBudget.h"
#include "catering/RegisterCatering.h"
#include "ceremony/RegisterCeremony.h"
#include "guests/RegisterGuests.h"
#include "online/RegisterOnline.h"
#include "seating/RegisterSeating.h"
#include "summary/RegisterSummary.h"
#include "suppliers/RegisterSuppliers.h"

// Each subsystem library offers one registration routine; call it here.
// Static libraries drop unused static initialisers, so nothing registers
// itself behind the planner's back.

void RegisterSubsystems()
{
    RegisterGuestScreens();
    RegisterSummaryScreens();
    RegisterBudgetScreens();
    RegisterCateringScreens();
    RegisterSeatingScreens();
    RegisterCeremonyScreens();
    RegisterOnline();
    RegisterSupplierScreens();
}
