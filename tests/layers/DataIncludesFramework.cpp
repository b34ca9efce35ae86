// Must not compile: the data routines see no forms.
#include "data/DatabaseRoutines.h"
#include "framework/frmBase.h"
