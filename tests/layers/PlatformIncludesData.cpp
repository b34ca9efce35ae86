// Must not compile: the platform layer sees no data routines.
#include "platform/text/CString.h"
#include "data/DatabaseRoutines.h"
