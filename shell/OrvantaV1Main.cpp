#include "shell/CPlannerConsole.h"

int main()
{
    return CPlannerConsole::Run();
}
