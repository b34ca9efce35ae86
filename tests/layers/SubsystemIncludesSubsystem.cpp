// Must not compile: one subsystem sees nothing of another; what they share
// lies in the plan model, the shell or the framework.
#include "catering/frmCateringDetails.h"
#include "guests/frmGuestList.h"
