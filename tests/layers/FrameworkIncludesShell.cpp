// Must not compile: the framework sees nothing of the shell.
#include "framework/frmBase.h"
#include "shell/CScreenTable.h"
