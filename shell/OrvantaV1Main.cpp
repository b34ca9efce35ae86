/*
 * Builds the application object, runs its start-up and always returns zero.
 */
#include "shell/CPlannerApp.h"

int main(int argc, char** argv)
{
    CPlannerApp app(argc, argv);
    app.InitInstance();
    return 0;
}
