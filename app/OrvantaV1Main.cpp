#include "app/RegisterSubsystems.h"
#include "shell/CPlannerApp.h"

int main(int argc, char** argv)
{
    CPlannerApp app(argc, argv);
    RegisterSubsystems();
    app.InitInstance();
    return 0;
}
