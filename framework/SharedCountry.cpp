/*
 * Storage for the run's country setting, empty at start.
 */
#include "framework/SharedCountry.h"

CString g_Country;
