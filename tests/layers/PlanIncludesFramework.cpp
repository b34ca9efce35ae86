// Must not compile: the plan model knows no form.
#include "plan/PlanChange.h"
#include "framework/frmBase.h"
