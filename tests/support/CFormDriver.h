#pragma once
// Drives a form in tests through its elements: opens it offscreen, finds an
// element by its key, clicks it, types into it, presses keys and grabs the
// window's image. Input goes through the window system, as a user's would.

#include "framework/frmBase.h"
#include "tests/support/CWndDriver.h"

#include <vector>

class CFormDriver : public CWndDriver {
public:
    explicit CFormDriver(frmBase* form = nullptr);

    // Creates the form's window without a parent, shows it and lets it paint.
    // The shared fonts are made first, as the program does at start-up.
    void Open(frmBase& form);
    frmBase* Form() const { return m_form; }

    // The rectangle of the element with this key, in client pixels: tool
    // buttons, text boxes, text areas, drop-down boxes, check boxes, spin boxes and icon
    // droppers by key, push buttons by caption. False when there is none.
    bool FindElement(const CString& key, CRect& rect) const;
    // The pointer moves onto the element's middle, then presses and releases
    // there. False (and no input) when the form has no such element.
    bool ClickElement(const CString& key);
    // Clicks every shown, disabled tool button; the keys of those whose click
    // did something (opened a popup or asked for another screen).
    std::vector<CString> ClickDisabledToolButtons();
    // Clicks the element, then types the text, one key press per character.
    bool TypeInto(const CString& key, const CString& text);

private:
    frmBase* m_form;
};
