#pragma once
// The printout of a planner list on the form's print job: the title in
// Arial Bold 12 points, centred; group lines in Arial Bold 9 points; item
// lines in Arial 8 points; long texts cut into print lines.

#include "platform/gdi/CFont.h"
#include "platform/text/CString.h"

class frmBase;

class CListPrintout {
public:
    explicit CListPrintout(frmBase& form) : m_Form(form) {}
    ~CListPrintout();
    CListPrintout(const CListPrintout&) = delete;
    CListPrintout& operator=(const CListPrintout&) = delete;

    // Starts the job and prints the title; false (nothing printed) when the
    // job could not start.
    bool Begin(const CString& title);
    void GroupFace();
    void ItemFace();
    // The text in as many print lines as it needs, at most maxLines.
    void PrintWrapped(const CString& text, int maxLines);
    void End();

private:
    frmBase& m_Form;
    CFont m_Title;
    CFont m_Group;
    CFont m_Item;
    CFont* m_OldFont = nullptr;
    bool m_Started = false;
};
