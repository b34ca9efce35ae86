// The installation's name: a person's name and the UTC date it was made,
// which the usage statistics carry so that one installation's uploads can
// be told apart from another's without asking the user anything.

#include "online/CSplashSteps.h"

#include "data/CDateUtil.h"
#include "plan/online/CInstallationNameStore.h"

namespace {

// Slot 1 is empty; "Grace" and "Oliver" come twice; slot 50 is never chosen.
const char* const FIRST_NAMES[51] = {
    "Amelia",  "",         "Benjamin", "Charlotte", "Daniel",  "Eleanor", "Frederick", "Grace",   "Harriet",
    "Isaac",   "Josephine", "Kenneth", "Lucy",      "Matthew", "Natalie", "Oliver",    "Penelope", "Quentin",
    "Rosalind", "Samuel",  "Theodora", "Ursula",    "Victor",  "Winifred", "Xavier",   "Yvonne",  "Zachary",
    "Abigail", "Bernard",  "Cecilia",  "Dominic",   "Evelyn",  "Felix",   "Grace",     "Hugo",    "Imogen",
    "Jasper",  "Katherine", "Leonard", "Margaret",  "Nathaniel", "Oliver", "Patrick",  "Rebecca", "Stanley",
    "Tabitha", "Vincent",  "Walter",   "Ada",       "Bea",     "Maximilian"};
// Slot 30 is never chosen.
const char* const SURNAMES[31] = {
    "Ashworth", "Blackwood", "Carrington", "Dunmore", "Ellery",   "Fairbanks", "Greenway", "Hartley",
    "Ingleby",  "Jennings",  "Kingsley",   "Lockwood", "Merriman", "Northcott", "Oakley",   "Pemberton",
    "Quarles",  "Radcliffe", "Sheridan",   "Thornton", "Underhill", "Vance",    "Whitlock", "Yardley",
    "Abbott",   "Bramley",   "Cheshire",   "Darby",    "Elwood",   "Fletcher",  "Gresham"};

} // namespace

void GenerateUniqueName()
{
    const CDateTime now = CDateUtil::NowUtc();
    const CString year = CString::Formatted("%i", now.year);
    const CString name = CString::Formatted("%s %s %02i-%02i-%s", FIRST_NAMES[now.millisecond / 20],
                                            SURNAMES[now.second / 2], now.day, now.month, year.Right(2));

    CInstallationNameStore::Store(name);
}
