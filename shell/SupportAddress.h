#pragma once
// The support e-mail address behind the title screen's mail link: the
// registry value "SupportAddress" under the program's key when it holds a
// plain address, else the product's own.

#include "platform/text/CString.h"

CString SupportEmailAddress();
