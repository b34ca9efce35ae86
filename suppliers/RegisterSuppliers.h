#pragma once
// The supplier screens and the find-a-supplier chooser, registered with the
// shell before the main window runs.

void RegisterSupplierScreens();
