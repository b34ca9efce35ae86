// The wedding party on paper and in a text file: fourteen sections, each a
// heading, its names and a blank line. Each section takes its group by its
// stored title on its side, as the chart does, so a plan whose groups lie
// in another order prints the same, and a missing group prints its heading
// alone.

#include "guests/frmWeddingParty.h"

#include "guests/WeddingPartyRoles.h"

#include "framework/CListPrintFonts.h"

#include <algorithm>

namespace {

struct CPartySection {
    const char* m_Heading;
    int m_Kind;        // the role whose group is printed
    bool m_FirstOnly;  // a single role prints its first member only
};

const CPartySection SECTIONS[] = {
    {"The Bride", 1, true},
    {"The Groom", 2, true},
    {"Mother of the Bride", 3, true},
    {"Father of the Bride", 4, true},
    {"Mother of the Groom", 5, true},
    {"Father of the Groom", 6, true},
    {"Maid of Honour", 7, true},
    {"Bridesmaids", 9, false},
    {"Page Boys", 11, false},
    {"Flower Girls", 12, false},
    {"Best Man", 8, true},
    {"Groom's Men", 10, false},
    {"Other Party Members (Bride's Side)", 13, false},
    {"Other Party Members (Groom's Side)", 14, false},
};

constexpr const char* TITLE = "Wedding Party";

} // namespace

void frmWeddingParty::WriteSections(const std::function<void(const CString& line, bool heading)>& line) const
{
    const CWeddingPartyChart chart = Chart();
    for (const CPartySection& section : SECTIONS) {
        line(section.m_Heading, true);
        if (const CWeddingPartyGroup* group = chart.GroupOf(section.m_Kind)) {
            int shown = section.m_FirstOnly ? std::min(group->m_MemberCount, 1) : group->m_MemberCount;
            for (int i = 0; i < shown; ++i)
                line(group->m_Members[i].m_Title, false);
        }
        line(" ", false);
    }
}

void frmWeddingParty::PrintList()
{
    if (!PrintBegin(TITLE, false))
        return;
    CDC& dc = m_Print.m_PrintDC;
    CListPrintFonts fonts(&dc);
    CFont* oldFont = dc.SelectObject(&fonts.m_Title);
    PrintLine(TITLE, DT_CENTER);
    PrintLine(" ", DT_LEFT);
    WriteSections([&](const CString& text, bool heading) {
        dc.SelectObject(heading ? &fonts.m_Heading : &fonts.m_Body);
        PrintLine(text, DT_LEFT);
    });
    dc.SelectObject(oldFont);
    PrintEnd();
}

void frmWeddingParty::PrintListToFile()
{
    if (ExportBegin(TITLE))
        WriteList();
}

void frmWeddingParty::WriteList()
{
    ExportLine(TITLE);
    ExportLine(" ");
    WriteSections([this](const CString& text, bool) { ExportLine(text); });
    ExportEnd();
}
