#pragma once
// The seating plan as a text file: each table by its number with its guests
// clockwise, their main meal option and their dietary categories as numbers
// of the dietary key, then the dietary key and the key of the main-meal
// catering items. The screen's "PrintToFile" button runs PrintToTextFile
// on the screen's loaded plan and its form's export:
//
//   CSeatingPlanTextFile(m_Plan, m_Export).PrintToTextFile();

#include "seating/CSeatingSheets.h"

#include "framework/CTextExport.h"

class CSeatingPlanTextFile {
public:
    CSeatingPlanTextFile(const CSeatingPlanRecords& plan, CTextExport& file) : m_Plan(plan), m_File(file) {}

    // Asks for the file; when one is chosen, writes the plan into it.
    void PrintToTextFile();
    // Reads the plan and writes it to the file opened already, then closes
    // the file (so tests choose the file with ExportBeginAt).
    void Write();

    CSeatingSheets m_Sheets;

private:
    void ReadDietaryCategories();
    void ReadMealNames();
    void WriteGuest(int number, const CSeatingSheetGuest& guest);

    const CSeatingPlanRecords& m_Plan;
    CTextExport& m_File;
};
