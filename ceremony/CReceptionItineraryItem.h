#pragma once
// One event of the reception itinerary: a time of day with its description
// rows, as loaded from the plan.

#include "platform/text/CString.h"

#include <vector>

class CReceptionItineraryDescription {
public:
    int m_ID = 0;
    CString m_Description; // line breaks as CR LF
    CString m_MyNotes;

    void SetFields(int id, const CString& description, const CString& notes)
    {
        m_ID = id;
        m_Description = description;
        m_MyNotes = notes;
    }
};

class CReceptionItineraryItem {
public:
    int m_ID = 0;
    CString m_Name; // the first line of the first description
    bool m_Selected = false;
    CString m_MyNotes;
    int m_DescriptionCount = 0;
    int m_BottomY = 0;   // screen y of the box's bottom as last painted
    int m_TextHeight = 0;
    int m_PositionY = 0; // screen y of the box's top as last painted
    int m_TimeDueHour = 0;
    int m_TimeDueMinute = 0;
    bool m_Hovered = false;
    // Always holds a first entry: an empty description with ID 0 when the
    // event has no row.
    std::vector<CReceptionItineraryDescription> m_Descriptions{1};

    // Sets the event's own values and loads its description rows.
    void SetFields(int id, int hour, int minute, const CString& notes);

    const CReceptionItineraryDescription& First() const { return m_Descriptions.front(); }
    // " 09:05" as the screen shows it.
    CString ScreenTime() const;
    // "9:05" as printouts and text files give it.
    CString PrintTime() const;
};
