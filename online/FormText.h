#pragma once
// The text of a form's text box by its key; empty when there is none.

#include "framework/frmBase.h"

inline CString TextBoxText(frmBase& form, const CString& key)
{
    for (CTextBox& box : form.m_TextBoxes)
        if (box.m_Key == key)
            return box.m_Text;
    return CString();
}
