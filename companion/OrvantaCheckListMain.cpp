#include "companion/CReminderApp.h"

int main(int argc, char** argv)
{
    CReminderApp app(argc, argv);
    app.InitInstance();
    return 0;
}
